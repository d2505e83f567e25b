/*
 * Climbs the parents, multiplying local transforms, until an object with a canvas or the root ends
 * the climb; a canvas's own transform already leads to the view.
 */
#include "Engine/Ui/ViewSpace.h"

#include "Engine/Drawing/Camera.h"
#include "Engine/Drawing/Canvas.h"

namespace Engine {

Affine ToView(const SceneObject& object) {
  if (object.Get<Canvas>()) return object.LocalTransform();
  if (const auto parent = object.Parent()) return ToView(parent) * object.LocalTransform();
  const auto camera = Camera::Main();
  return camera ? camera->WorldToView() : Affine();
}

}  // namespace Engine
