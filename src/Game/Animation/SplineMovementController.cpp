/*
 * Plays a walk along a spline: starting one stores its path and turns the character, and each
 * update works out the place from the given time rather than from the previous place.
 */
#include "Game/Animation/SplineMovementController.h"

#include <cmath>

namespace Corvel::Infrastructure {

void SplineMovementControllerBase::StartTransition(Ref<Spline> spline, float from, float to, float duration) {
  transition = {std::move(spline), from, to, duration};
  Face(from < to);
  StartAnimation(animationTrackIndex, movementAnimation, loopMovementAnimation);
}

void SplineWithCycleMovementController::UpdateCurrentTransition(float timeInSeconds, bool faceDirection) {
  if (!IsAnimating()) return;
  const auto& [spline, from, to, duration] = transition;
  // Signed, so a walk from 0.8 to 0.2 in 3 seconds has a velocity of -0.2 and runs backwards. A
  // duration of 0 stands still at `from`.
  const float velocity = duration > 0 ? (to - from) / duration : 0;
  const float percentage = from + velocity * cycleConfiguration.Covered(timeInSeconds);
  spline->Place(*target, percentage);
  SetAnimationTime(timeInSeconds, cycleConfiguration.TimeScaleAt(std::abs(velocity)));
  if (faceDirection) target->SetWorldRotation(AngleOf(spline->DirectionAt(percentage) + Vec2(1, 0)));
}

}  // namespace Corvel::Infrastructure
