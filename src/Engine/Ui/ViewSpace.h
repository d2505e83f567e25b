#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// From an object's own space to the view, where pointers are: through its canvas, or else the camera.
Affine ToView(const SceneObject& object);

}  // namespace Engine
