/*
 * Carries the target along the spline in a coroutine, with a flag that keeps runs from
 * overlapping.
 */
#include "Game/Animation/HandController.h"

#include "Engine/Core/ScopeGuard.h"
#include "Engine/Motion/Tween.h"

namespace Corvel::Infrastructure {

void HandController::DoAction() {
  if (!isUnderWay_) Spawn(Run());
}

Task<> HandController::Run() {
  constexpr float Seconds = 2;
  isUnderWay_ = true;
  // Lowers the flag on an exception too, so that a later action can start.
  const ScopeGuard ended([this] { isUnderWay_ = false; });

  const Vec2 initialPosition = target->WorldPosition();
  co_await Tween::AlongSpline(target, spline, 0, 1, Seconds, /*faceDirection=*/true);
  if (target) target->SetWorldPosition(initialPosition);
}

}  // namespace Corvel::Infrastructure
