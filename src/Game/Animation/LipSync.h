#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Skeleton/SkeletonDataAsset.h"
#include "Game/Animation/LipSyncTimeline.h"

namespace Corvel::Infrastructure {

/// A spoken line. Listed in a `LipSyncSkeletonDataModifier`, it plays like any other animation.
class LipSyncAnimationReferenceAsset final : public AnimationReferenceAsset {
 public:
  AudioClip audioClip;
  std::string dialogText;
  LipSyncTimeline lipSyncTimeline;

  static Ref<LipSyncAnimationReferenceAsset> CreateWith(Ref<SkeletonDataAsset> skeletonDataAsset,
                                                        std::string animationName, AudioClip audioClip);

  float Duration() const { return lipSyncTimeline.metadata.duration; }
};

/// Turns cues into animations, by keying the attachments of the skeleton's pose for each mouth shape.
class LipSyncAnimationsGenerator final {
 public:
  explicit LipSyncAnimationsGenerator(SkeletonData& skeletonData) : skeletonData_(skeletonData) {}

  /// A cue whose pose the skeleton lacks is skipped.
  void AddAnimationForLipSyncTimeline(const LipSyncAnimationReferenceAsset& lipSyncAnimation) const;

 private:
  SkeletonData& skeletonData_;
};

/// Gives a skeleton an animation for each of its lines.
class LipSyncSkeletonDataModifier final : public SkeletonDataModifier {
 public:
  std::vector<Ref<LipSyncAnimationReferenceAsset>> lipSyncAnimations;

  void Apply(SkeletonData& skeletonData) const override;
};

}  // namespace Corvel::Infrastructure
