/*
 * Moves a character between two markers as a function of time: `OnStart` settles the animation and
 * the direction, and each update places the character afresh from the markers' current positions.
 */
#include "Game/Animation/WalkController.h"

#include <cmath>

namespace Corvel::Infrastructure {

void WalkController::OnStart() {
  // Set even when `to` is missing and no walk follows.
  if (const auto state = from ? from->Get<State>() : nullptr) state->Set();
  if (!from || !to) return;
  if (to != from || animateWithoutMovement) StartAnimation(walkAnimationTrackIndex, walkAnimation, true);
  if (to == from) return StandAt(to->WorldPosition());
  directionMultiplier_ = Face(to->WorldPosition().x > from->WorldPosition().x);
}

void WalkController::UpdateCurrentTransition(float timeInSeconds) {
  if (!IsAnimating() || !from || !to || duration <= 0) return;
  const Vec2 start = from->WorldPosition();
  const Vec2 velocity = (to->WorldPosition() - start) / duration;
  // Without a sign, since `directionMultiplier_` carries the direction chosen in `OnStart`. Going
  // 6 units in 3 seconds gives 2 either way.
  const float speed = std::abs(velocity.x);
  const float covered = cycleConfiguration.Covered(timeInSeconds);
  // On a level walk the character keeps its own height, even if the markers stand at another.
  StandAt({start.x + static_cast<float>(directionMultiplier_) * speed * covered,
           velocity.y == 0 ? target->WorldPosition().y : start.y + velocity.y * covered});
  SetAnimationTime(timeInSeconds, cycleConfiguration.TimeScaleAt(speed));
}

void WalkController::StopCurrentTransition() {
  if (to && target) target->SetWorldPosition(to->WorldPosition());
  StopAnimation();
}

void WalkController::StandAt(Vec2 point) const {
  target->SetWorldPosition(point);
  target->SetWorldRotation(0);
}

}  // namespace Corvel::Infrastructure
