#pragma once

#include "Engine/Motion/Spline.h"
#include "Game/Animation/MovementController.h"

namespace Corvel::Infrastructure {

/// Begins and ends a character's walks between two percentages of a spline.
class SplineMovementControllerBase : public MovementController {
 public:
  Ref<AnimationReferenceAsset> movementAnimation;
  int animationTrackIndex = 5;
  bool loopMovementAnimation = true;

  void StartTransition(Ref<Spline> spline, float from, float to, float duration);
  /// The character stays where it is.
  void StopCurrentTransition() { StopAnimation(); }

 protected:
  struct Transition {
    Ref<Spline> spline;
    float from = 0;
    float to = 0;
    float duration = 0;
  };

  Transition transition;
};

/// Moves along the spline in a gait, whose speeds are in spline lengths a second.
class SplineWithCycleMovementController final : public SplineMovementControllerBase {
 public:
  CycleConfiguration cycleConfiguration;

  /// With `faceDirection` the character leans half as much as the path slopes.
  void UpdateCurrentTransition(float timeInSeconds, bool faceDirection);
};

}  // namespace Corvel::Infrastructure
