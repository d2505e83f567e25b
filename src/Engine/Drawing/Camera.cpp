/*
 * Remembers the camera enabled last and derives the view transform from it.
 */
#include "Engine/Drawing/Camera.h"

#include "Engine/Core/Slots.h"

namespace Engine {

Ref<Camera> Camera::Main() {
  const auto& last = Slot<Ref<Camera>>();
  return last && last->IsRunning() ? last : nullptr;
}

Affine Camera::WorldToView() const {
  // The move comes after scaling, so the position is multiplied by `zoom` too.
  return Affine::From(-(Owner().WorldPosition() + shake) * zoom, 0, Vec2(zoom));
}

void Camera::OnEnable() {
  Slot<Ref<Camera>>() = *this;
}

}  // namespace Engine
