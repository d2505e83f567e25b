#pragma once

#include "Engine/Skeleton/BoneOverride.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// Draws one bone of a character, such as its eyes, smoothly towards whatever it is looking at.
class LookAtTargetController final : public Component {
 public:
  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<BoneOverride> control;
  /// Where the control rests.
  Ref<SceneObject> controlReference;
  /// How far from there it goes, and how far in a second.
  float radius = 0.5F;
  float speed = 1;
  /// Seconds in which the control takes the bone over from the animation, or hands it back.
  float mixDuration = 0.3F;
  /// Taken at the start and at every enable.
  Ref<SceneObject> lookAtTarget;

  const Ref<SceneObject>& LookAtTarget() const { return currentLookAtTarget_; }
  void SetLookAtTarget(const Ref<SceneObject>& target);

 private:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override { posing_.Clear(); }

  void MoveControl();
  Vec2 Goal() const;

  Ref<SceneObject> currentLookAtTarget_;
  float currentTransitionTime_ = 0;
  std::int64_t frameMoved_ = -1;
  Subscription posing_;
};

}  // namespace Corvel::Infrastructure
