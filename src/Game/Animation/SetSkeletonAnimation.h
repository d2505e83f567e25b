#pragma once

#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Game/Infrastructure/Components/BaseComponent.h"

namespace Corvel::Infrastructure {

struct SkeletonAnimationDescriptor {
  Ref<AnimationReferenceAsset> animation;
  int trackIndex = 10;
  bool loop = false;

  SharedTrackEntry ApplyTo(SkeletonAnimation& skeletonAnimation) const;
  void Stop(SkeletonAnimation& skeletonAnimation) const;
};

/// Plays animations for as long as it is active, and then fades their tracks out.
class SetSkeletonAnimation final : public BaseComponent {
 public:
  Ref<SkeletonAnimation> skeletonAnimation;
  std::vector<SkeletonAnimationDescriptor> animations;

 private:
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace Corvel::Infrastructure
