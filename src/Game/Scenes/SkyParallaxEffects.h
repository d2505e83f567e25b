#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// Moves its object by a share of the camera's movement: 0 leaves it in the world, 1 keeps it in the view.
class SkyParallaxEffects final : public Component {
 public:
  float followSpeedCoefficient = 0;

 private:
  void Start() override;
  void Follow();

  Vec2 lastCameraPosition_{};
};

}  // namespace Corvel::Multiplication
