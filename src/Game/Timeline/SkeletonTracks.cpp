/*
 * Drives skeleton animation and skins from timeline clips. For animations, each mix finds or
 * starts the track entry of every clip at full weight and sets its time from the clip, so the
 * entry follows the playhead. The entry and clip last shown are kept between mixes, for the final
 * pose and for the release on revert.
 */
#include "Game/Timeline/SkeletonTracks.h"

#include "Engine/Async/FrameLoop.h"

namespace Corvel::Infrastructure {

void SkeletonAnimationMixer::Begin(SkeletonAnimation& target) {
  manager_ = target.Owner().Get<TimelineSkeletonAnimation>();
}

void SkeletonAnimationMixer::Mix(SkeletonAnimation& /*target*/) {
  // A clip that ended between two frames still owes its last pose and events.
  if (shown_ && shown_->Left() && shown_->progress >= 1 && trackEntry_) ShowAt(shown_->localTime);
  for (const Input& input : inputs) {
    if (input.weight < 1) continue;
    shown_ = &input;
    trackEntry_ = EntryFor(input.settings);
    if (trackEntry_) ShowAt(input.localTime);
  }
}

void SkeletonAnimationMixer::Revert(SkeletonAnimation& /*target*/) {
  if (trackEntry_ && manager_) manager_->Release(trackEntry_);
}

SharedTrackEntry SkeletonAnimationMixer::EntryFor(const SkeletonAnimationSettings& settings) const {
  const SharedTrackEntry current = manager_->State().Current(trackIndex);
  if (!settings.animationReference) {
    // A clip without an animation fades to empty once; an entry that is already empty is kept, or
    // every mix would start the fade again.
    return !current || current->IsEmpty() ? current
                                          : manager_->SetEmptyAnimation(trackIndex, settings.mixDuration);
  }
  const Animation* animation = settings.animationReference->Find();
  // An entry that was released is on its way out, so it cannot be continued.
  const bool continues = manager_->Owns(current) && &current->animation == animation;
  return continues || animation == nullptr ? current : manager_->SetAnimation(trackIndex, settings);
}

void SkeletonAnimationMixer::ShowAt(float localTime) const {
  // Only a jump back to within a frame of the start counts as a loop: at 0.02 a frame, 0.99 to
  // 0.01 rewinds, while 0.99 to 0.5 just sets the time.
  const bool cameRound =
      localTime < trackEntry_->trackTime && localTime <= Frames().deltaTime + Playhead::Tolerance;
  if (cameRound) trackEntry_->Rewind();
  trackEntry_->trackTime = trackEntry_->mixTime = localTime;
}

void SkeletonAnimationTrack::Configure(SkeletonAnimationMixer& mixer) const {
  // Sets the pointer that Finish reads, so this call must stay.
  PostPlaybackTrack::Configure(mixer);
  mixer.trackIndex = trackIndex;
}

void SkeletonSkinMixer::Mix(SkinableObject& target) {
  for (const Input& input : inputs) {
    // Removals come first, or a skin passed from one clip to the next in the same frame would be
    // taken off again.
    if (input.Left()) target.RemoveSkin(input.settings.skin->Skin());
  }
  for (const Input& input : inputs) {
    if (input.Entered()) target.AddSkin(input.settings.skin->Skin());
  }
}

}  // namespace Corvel::Infrastructure
