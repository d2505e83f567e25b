/*
 * Puts the listed animations on their configured tracks when the component becomes active, and
 * replaces them with empty ones when it stops. The descriptors do the work on the animation state.
 */
#include "Game/Animation/SetSkeletonAnimation.h"

namespace Corvel::Infrastructure {

SharedTrackEntry SkeletonAnimationDescriptor::ApplyTo(SkeletonAnimation& skeletonAnimation) const {
  return skeletonAnimation.State().SetAnimation(trackIndex, animation->Get(), loop);
}

void SkeletonAnimationDescriptor::Stop(SkeletonAnimation& skeletonAnimation) const {
  // Mixing towards an empty animation over the skeleton's default time avoids a sudden jump in the
  // pose.
  skeletonAnimation.State().SetEmptyAnimation(trackIndex, skeletonAnimation.GetSkeleton().Data().defaultMix);
}

void SetSkeletonAnimation::OnActivate() {
  if (!skeletonAnimation) return;
  for (const auto& descriptor : animations) descriptor.ApplyTo(*skeletonAnimation);
}

void SetSkeletonAnimation::OnDeactivate() {
  if (!skeletonAnimation) return;
  for (const auto& descriptor : animations) descriptor.Stop(*skeletonAnimation);
}

}  // namespace Corvel::Infrastructure
