#pragma once

#include "Game/Animation/SkinableObject.h"
#include "Game/Animation/TimelineSkeletonAnimation.h"
#include "Game/Timeline/PostPlaybackState.h"

namespace Corvel::Infrastructure {

/// Plays each clip's animation at the clip's own time. The character needs a `TimelineSkeletonAnimation`.
class SkeletonAnimationMixer final : public PostPlaybackMixer<SkeletonAnimation, SkeletonAnimationSettings> {
 public:
  int trackIndex = 0;

 private:
  void Begin(SkeletonAnimation& target) override;
  void Mix(SkeletonAnimation& target) override;
  void Revert(SkeletonAnimation& target) override;

  SharedTrackEntry EntryFor(const SkeletonAnimationSettings& settings) const;
  void ShowAt(float localTime) const;

  Ref<TimelineSkeletonAnimation> manager_;
  SharedTrackEntry trackEntry_;
  const Input* shown_ = nullptr;
};

using SkeletonAnimationClip = TimelineClip<SkeletonAnimationSettings>;

class SkeletonAnimationTrack final
    : public PostPlaybackTrack<SkeletonAnimationMixer, PostPlaybackState::Revert> {
 public:
  int trackIndex = 10;

 private:
  void Configure(SkeletonAnimationMixer& mixer) const override;
};

struct SkeletonSkinSettings {
  Ref<SkinReferenceAsset> skin;
};

/// Adds each clip's skin while the clip plays. One that is on when the timeline stops stays on.
class SkeletonSkinMixer final : public TimelineClipMixer<SkinableObject, SkeletonSkinSettings> {
  void Mix(SkinableObject& target) override;
};

using SkeletonSkinClip = TimelineClip<SkeletonSkinSettings>;
using SkeletonSkinTrack = ClipTrack<SkeletonSkinMixer>;

}  // namespace Corvel::Infrastructure
