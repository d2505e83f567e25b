#pragma once

#include "Engine/Motion/Curve.h"
#include "Game/Animation/TimelineSkeletonAnimation.h"
#include "Game/Infrastructure/States/State.h"

namespace Corvel::Infrastructure {

/// The gait of a walk.
struct CycleConfiguration {
  /// How each second's distance is spread over that second.
  Curve curve = Curve::Linear();
  /// The speed at which the animation plays twice as fast as on the spot.
  float animationSpeed = 10;

  /// How many seconds' worth of distance have been covered.
  float Covered(float timeInSeconds) const;
  float TimeScaleAt(float speed) const { return 1 + speed / animationSpeed; }
};

/// What the two ways of walking share: turning the character and keeping its legs in step with a timeline.
class MovementController : public Component {
 public:
  Ref<TimelineSkeletonAnimation> animationManager;
  Ref<SceneObject> target;
  /// Each carries a `SkeletonDirection`.
  Ref<State> right;
  Ref<State> left;

 protected:
  /// Enters the state of that side and answers its multiplier.
  int Face(bool toTheRight) const;

  bool IsAnimating() const { return trackEntry_ != nullptr; }
  void StartAnimation(int trackIndex, const Ref<AnimationReferenceAsset>& animation, bool loop);
  void SetAnimationTime(float timeInSeconds, float timeScale) const;
  void StopAnimation();

 private:
  SharedTrackEntry trackEntry_;
};

}  // namespace Corvel::Infrastructure
