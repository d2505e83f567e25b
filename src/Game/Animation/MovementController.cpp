/*
 * Supplies the arithmetic of a gait and the handling of one track entry, which is held from start
 * to stop while callers set its time.
 */
#include "Game/Animation/MovementController.h"

#include <cmath>

#include "Game/Animation/SkeletonDirection.h"

namespace Corvel::Infrastructure {

// The curve shapes just the fraction: if it gives 0.25 at 0.5, then 2.5 seconds yield 2.25.
float CycleConfiguration::Covered(float timeInSeconds) const {
  const float wholeSeconds = std::trunc(timeInSeconds);
  return wholeSeconds + curve.Evaluate(Clamp01(timeInSeconds - wholeSeconds));
}

int MovementController::Face(bool toTheRight) const {
  State& side = *(toTheRight ? right : left);
  side.Set();
  return side.Owner().Get<IDirection>()->Multiplier();
}

void MovementController::StartAnimation(int trackIndex, const Ref<AnimationReferenceAsset>& animation,
                                        bool loop) {
  trackEntry_ = animationManager->SetAnimation(trackIndex, {.animationReference = animation, .loop = loop});
}

void MovementController::SetAnimationTime(float timeInSeconds, float timeScale) const {
  trackEntry_->timeScale = timeScale;
  // Needs an entry from `StartAnimation`. At a scale of 1.5, 2 seconds put both times at 3.
  trackEntry_->trackTime = trackEntry_->mixTime = timeScale * timeInSeconds;
}

void MovementController::StopAnimation() {
  // Empties the member first, so a second stop releases nothing.
  const SharedTrackEntry entry = std::exchange(trackEntry_, nullptr);
  if (entry && animationManager) animationManager->Release(entry);
}

}  // namespace Corvel::Infrastructure
