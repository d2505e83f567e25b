/*
 * Small helpers for scene objects: find a part or make it, switch groups on and off, and replace
 * one coordinate. The object setters for world coordinates read the whole position, swap one
 * number through the vector forms and write it back.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure::SceneObjectExtensions {

// Repeated calls give the same component, as one is added only when the lookup finds none.
template <class T>
Ref<T> GetOrAddComponent(SceneObject& object) {
  const Ref<T> existing = object.Get<T>();
  return existing ? existing : object.Add<T>();
}

inline Ref<SceneObject> GetOrCreateChildObject(SceneObject& parent, const std::string& childObjectName) {
  const auto existing = parent.Find(childObjectName);
  return existing ? existing : parent.AddChild(childObjectName);
}

inline void SetActive(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
  // The entries are not tested here, so each reference in the list must be set.
  for (const auto& object : objects) object->SetActive(isActive);
}

inline void DisableAll(const std::vector<Ref<SceneObject>>& objects) {
  SetActive(objects, false);
}

}  // namespace Corvel::Infrastructure::SceneObjectExtensions

/// These replace one coordinate. An object's is that in the world, unless the name says otherwise.
namespace Corvel::Infrastructure::TransformExtensions {

// Works on a copy and leaves the caller's vector as it was, so the result has to be used.
[[nodiscard]] inline Vec2 SetPositionX(Vec2 vector, float x) {
  return {x, vector.y};
}

[[nodiscard]] inline Vec2 SetPositionY(Vec2 vector, float y) {
  return {vector.x, y};
}

inline void SetPositionX(SceneObject& object, float x) {
  object.SetWorldPosition(SetPositionX(object.WorldPosition(), x));
}

inline void SetPositionY(SceneObject& object, float y) {
  object.SetWorldPosition(SetPositionY(object.WorldPosition(), y));
}

// Writes the object's own position field, with no conversion from world coordinates.
inline void SetLocalPositionY(SceneObject& object, float y) {
  object.position.y = y;
}

}  // namespace Corvel::Infrastructure::TransformExtensions
