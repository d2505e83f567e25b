#pragma once

#include "Game/Animation/MovementController.h"

namespace Corvel::Infrastructure {

/// Walks a character in a straight line between two markers.
class WalkController final : public MovementController {
 public:
  Ref<AnimationReferenceAsset> walkAnimation;
  int walkAnimationTrackIndex = 5;
  CycleConfiguration cycleConfiguration;
  /// Walks on the spot when both markers are the same.
  bool animateWithoutMovement = false;

  // The walk in hand, set by the track.
  Ref<SceneObject> from;
  Ref<SceneObject> to;
  float duration = 0;

  void OnStart();
  void UpdateCurrentTransition(float timeInSeconds);
  /// Leaves the character exactly on `to`.
  void StopCurrentTransition();

 private:
  void StandAt(Vec2 point) const;

  int directionMultiplier_ = 1;
};

}  // namespace Corvel::Infrastructure
