#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure::SceneObjectExtensions {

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
  for (const auto& object : objects) object->SetActive(isActive);
}

inline void DisableAll(const std::vector<Ref<SceneObject>>& objects) {
  SetActive(objects, false);
}

}  // namespace Corvel::Infrastructure::SceneObjectExtensions

/// These move an object along one axis of the world.
namespace Corvel::Infrastructure::TransformExtensions {

inline void SetPositionX(SceneObject& object, float x) {
  object.SetWorldPosition({x, object.WorldPosition().y});
}

inline void SetPositionY(SceneObject& object, float y) {
  object.SetWorldPosition({object.WorldPosition().x, y});
}

}  // namespace Corvel::Infrastructure::TransformExtensions
