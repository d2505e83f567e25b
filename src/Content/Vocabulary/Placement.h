#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/SceneObject.h"

// Each of these takes an object or one of its components and answers it again, so that they nest:
// `auto pause = Pin(IconButton(hud, "PauseButton", "pause"), Edge::TopLeft, {66, 65});`

namespace Content {

/// Points on a parent's rectangle.
namespace Edge {
inline const Vec2 TopLeft{0, 1};
inline const Vec2 Top{0.5F, 1};
inline const Vec2 TopRight{1, 1};
inline const Vec2 Left{0, 0.5F};
inline const Vec2 Right{1, 0.5F};
inline const Vec2 BottomLeft{0, 0};
inline const Vec2 Bottom{0.5F, 0};
inline const Vec2 BottomRight{1, 0};
}  // namespace Edge

/// How far the window reaches from its middle, in design pixels, or in the world's units through a camera of
/// that zoom.
Vec2 WindowReach(float zoom = 1);

/// Takes a point beyond the edge of the design area, where something waits to come in, as far beyond the edge
/// of the window, along each axis on which the window sees farther. In a window of the design's shape it
/// stays where it is.
Vec2 OutOfSight(Vec2 point, float zoom = 1);

template <class T>
Ref<T> At(Ref<T> thing, Vec2 position) {
  static_cast<SceneObject&>(thing).position = position;
  return thing;
}

template <class T>
Ref<T> Sized(Ref<T> thing, Vec2 size) {
  static_cast<SceneObject&>(thing).size = size;
  return thing;
}

template <class T>
Ref<T> Scaled(Ref<T> thing, float scale) {
  static_cast<SceneObject&>(thing).scale = Vec2(scale);
  return thing;
}

/// Holds its centre at `inset` from an edge or corner of its parent, measured inwards.
template <class T>
Ref<T> Pin(Ref<T> thing, Vec2 edge, Vec2 inset) {
  static_cast<SceneObject&>(thing).anchors = {edge};
  return At(thing, inset * Vec2(edge.x < 1 ? 1 : -1, edge.y < 1 ? 1 : -1));
}

/// Makes it as large as its parent, less a margin on every side.
template <class T>
Ref<T> Stretch(Ref<T> thing, Vec2 margin = {}) {
  static_cast<SceneObject&>(thing).anchors = {{0, 0}, {1, 1}};
  return Sized(thing, -2.F * margin);
}

template <class T>
Ref<T> Hidden(Ref<T> thing) {
  static_cast<SceneObject&>(thing).SetActive(false);
  return thing;
}

template <class T>
Ref<T> Named(Ref<T> thing, std::string name) {
  static_cast<SceneObject&>(thing).name = std::move(name);
  return thing;
}

}  // namespace Content
