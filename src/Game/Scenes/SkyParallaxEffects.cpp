#include "Game/Scenes/SkyParallaxEffects.h"

#include "Engine/Async/FrameLoop.h"
#include "Engine/Drawing/Camera.h"

namespace Corvel::Multiplication {

void SkyParallaxEffects::Start() {
  if (!Camera::Main()) return;
  lastCameraPosition_ = Camera::Main()->Owner().WorldPosition();
  // Once the camera has made its move of the frame, or the layers would trail it and tremble.
  untilDestroyed += Frames().endOfFrame.Subscribe([this] { Follow(); });
}

void SkyParallaxEffects::Follow() {
  const auto camera = Camera::Main();
  if (!camera) return;
  const Vec2 position = camera->Owner().WorldPosition();
  const Vec2 moved = position - std::exchange(lastCameraPosition_, position);
  Owner().SetWorldPosition(Owner().WorldPosition() + moved * followSpeedCoefficient);
}

}  // namespace Corvel::Multiplication
