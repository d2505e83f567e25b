/*
 * Runs a character's animation in place of the character's own update. `Update` advances the state
 * and hands it the entries that are timed from outside, and `LateUpdate` then applies the pose. An
 * entry joins that set in `SetAnimation` and leaves it through `StopAnimation` or `Release`, or
 * when a later `SetAnimation` finds that it no longer plays.
 */
#include "Game/Animation/TimelineSkeletonAnimation.h"

#include "Engine/Async/FrameLoop.h"
#include "Engine/Core/Log.h"

namespace Corvel::Infrastructure {

SkeletonAnimation& TimelineSkeletonAnimation::Character() const {
  return skeletonAnimation ? *skeletonAnimation : *Owner().Get<SkeletonAnimation>();
}

SharedTrackEntry TimelineSkeletonAnimation::SetAnimation(int trackIndex,
                                                         const SkeletonAnimationSettings& clipSettings) {
  const auto entry =
      State().SetAnimation(trackIndex, clipSettings.animationReference->Get(), clipSettings.loop);
  entry->eventThreshold = clipSettings.eventThreshold;
  entry->drawOrderThreshold = clipSettings.drawOrderThreshold;
  entry->attachmentThreshold = clipSettings.attachmentThreshold;
  if (clipSettings.customDuration) entry->mixDuration = clipSettings.mixDuration;
  // Entries that have been displaced from their tracks, perhaps by the call above, are dropped
  // here, or the set would go on holding them.
  std::erase_if(timelineTrackEntries_, [this](const auto& owned) { return !IsCurrent(owned); });
  timelineTrackEntries_.insert(entry);
  return entry;
}

SharedTrackEntry TimelineSkeletonAnimation::SetEmptyAnimation(int trackIndex, float mixDuration) const {
  const auto entry = State().SetEmptyAnimation(trackIndex, mixDuration);
  Character().Advance(0);
  return entry;
}

void TimelineSkeletonAnimation::StopAnimation(const SharedTrackEntry& trackEntry, float mixDuration,
                                              float delay) {
  // Erased before the check, so that a displaced entry is forgotten too, while whatever has taken
  // over its track plays on.
  timelineTrackEntries_.erase(trackEntry);
  if (!IsCurrent(trackEntry)) return;
  // Looping has to be off, or the end of the clip would wrap round to its first pose.
  trackEntry->loop = false;
  trackEntry->trackTime = trackEntry->animation.duration;
  State().AddEmptyAnimation(trackEntry->trackIndex, mixDuration, delay);
  Character().Advance(0);
}

void TimelineSkeletonAnimation::Release(const SharedTrackEntry& trackEntry) {
  constexpr float SecondsOnLastPose = 0.05F;
  // With no fade to hide the cut, the last pose is held for a moment. Otherwise the entry fades
  // from the pose that it is in, without jumping to its end.
  if (releaseMixDuration <= 0) return StopAnimation(trackEntry, 0, SecondsOnLastPose);
  timelineTrackEntries_.erase(trackEntry);
  if (IsCurrent(trackEntry)) SetEmptyAnimation(trackEntry->trackIndex, releaseMixDuration);
}

void TimelineSkeletonAnimation::LogState() const {
  std::string lines;
  for (int track = 0; track < State().TrackCount(); ++track) {
    const auto entry = State().Current(track);
    lines += entry ? fmt::format("[{0}]: {1}\n", track, entry->animation.name) : "[]: \n";
  }
  Log::Info("Skeleton Animation State: {0}{1}", '\n', lines);
}

void TimelineSkeletonAnimation::Update() {
  SkeletonAnimation& character = Character();
  character.autoUpdate = false;
  character.State().Update(character.timeScale * Frames().deltaTime, timelineTrackEntries_);
}

}  // namespace Corvel::Infrastructure
