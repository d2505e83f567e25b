#pragma once

#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

struct SkeletonAnimationSettings {
  /// Unset, the empty animation plays.
  Ref<AnimationReferenceAsset> animationReference{};
  bool loop = false;
  /// Fades in over `mixDuration` rather than the skeleton's default mix.
  bool customDuration = false;
  float mixDuration = 0.1F;
  float attachmentThreshold = 0.5F;
  float eventThreshold = 0.5F;
  float drawOrderThreshold = 0.5F;
};

/// Takes over a character's update, so that timelines can set the times of their own track entries while the
/// other tracks run on by themselves.
class TimelineSkeletonAnimation final : public Component {
 public:
  /// The one on its own object unless set.
  Ref<SkeletonAnimation> skeletonAnimation;
  /// Above 0, what a timeline releases fades out over so many seconds instead of cutting away.
  float releaseMixDuration = 0;

  SkeletonAnimation& Character() const;
  AnimationState& State() const { return Character().State(); }
  bool Owns(const SharedTrackEntry& entry) const { return timelineTrackEntries_.contains(entry); }

  /// The entry stands still, except as its times are written, until it is stopped.
  SharedTrackEntry SetAnimation(int trackIndex, const SkeletonAnimationSettings& clipSettings);
  SharedTrackEntry SetEmptyAnimation(int trackIndex, float mixDuration) const;
  /// If the entry is still current it jumps to its end, and its track is emptied after `delay`.
  void StopAnimation(const SharedTrackEntry& trackEntry, float mixDuration, float delay);
  /// How tracks let go of an entry that they started.
  void Release(const SharedTrackEntry& trackEntry);

  void Initialize() const { Character().Advance(0); }
  void ClearState() const { Character().ClearState(); }
  void LogState() const;

 private:
  void Start() override { Character().autoUpdate = false; }
  void Update() override;
  void LateUpdate() override { Character().Advance(0); }

  bool IsCurrent(const SharedTrackEntry& entry) const { return State().Current(entry->trackIndex) == entry; }

  std::set<SharedTrackEntry> timelineTrackEntries_;
};

}  // namespace Corvel::Infrastructure
