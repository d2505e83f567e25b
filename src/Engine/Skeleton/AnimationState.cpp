/*
 * Plays animations on numbered tracks. Each track has a list of playing entries, oldest first,
 * whose last is the current one and whose others are being faded over, and a queue of entries yet
 * to start. `Update` moves the clocks, starts what is due and drops what a finished fade has
 * covered; `Apply` then builds the pose. Changes to tracks only append to `notices_`, and
 * `Deliver` emits them once the change is complete, so handlers do not run in the middle of it.
 */
#include "Engine/Skeleton/AnimationState.h"

#include <stdexcept>

#include "Engine/Skeleton/Mixing.h"

namespace Engine {

SharedTrackEntry AnimationState::Current(int trackIndex) const {
  const auto track = tracks_.find(trackIndex);
  return track == tracks_.end() || track->second.playing.empty() ? nullptr : track->second.playing.back();
}

SharedTrackEntry AnimationState::SetAnimation(int trackIndex, const Animation& animation, bool loop) {
  const SharedTrackEntry entry = NewEntry(trackIndex, animation, loop);
  // Before any time has passed there is no earlier movement to fade from, so the animation shows
  // at once.
  if (!timeHasPassed_) entry->mixDuration = 0;
  return Replace(entry);
}

SharedTrackEntry AnimationState::SetAnimation(int trackIndex, std::string_view name, bool loop) {
  const Animation* animation = data_.FindAnimation(name);
  if (animation == nullptr) throw std::invalid_argument("There is no animation '" + std::string(name) + "'.");
  return SetAnimation(trackIndex, *animation, loop);
}

SharedTrackEntry AnimationState::SetEmptyAnimation(int trackIndex, float mixDuration) {
  const SharedTrackEntry entry = NewEntry(trackIndex, Animation::Empty(), false);
  entry->mixDuration = mixDuration;
  return Replace(entry);
}

SharedTrackEntry AnimationState::AddAnimation(int trackIndex, const Animation& animation, bool loop,
                                              float delay) {
  Track& track = tracks_[trackIndex];
  // An idle track first gets an empty entry, so that the queued one has a predecessor to time its
  // start by and to fade in over.
  if (track.playing.empty()) Begin(track, std::make_shared<TrackEntry>(trackIndex, Animation::Empty()));
  // Measured on the track time of the entry directly ahead, whether that is playing or still
  // queued.
  const double startTime =
      (track.queue.empty() ? track.playing.back() : track.queue.back().entry)->EndOfPass();
  const SharedTrackEntry entry = NewEntry(trackIndex, animation, loop);
  track.queue.push_back({entry, startTime + delay});
  Deliver();
  return entry;
}

SharedTrackEntry AnimationState::AddEmptyAnimation(int trackIndex, float mixDuration, float delay) {
  const SharedTrackEntry entry = AddAnimation(trackIndex, Animation::Empty(), false, delay);
  entry->mixDuration = mixDuration;
  return entry;
}

void AnimationState::ClearTracks() {
  for (auto& [index, track] : tracks_) {
    EndOldest(track, track.playing.size());
    DropQueue(track);
  }
  Deliver();
}

void AnimationState::Update(float delta, const std::set<SharedTrackEntry>& trackEntriesToIgnore) {
  timeHasPassed_ |= delta > 0;
  for (auto& [index, track] : tracks_) {
    // Ignoring the current entry freezes its whole track, including the fades beneath it and the
    // queue.
    if (!track.playing.empty() && !trackEntriesToIgnore.contains(track.playing.back())) Advance(track, delta);
  }
  Deliver();
}

void AnimationState::Apply(Skeleton& skeleton) {
  // Each pose is built afresh, so nothing from the previous `Apply` accumulates.
  skeleton.SetToSetupPose();
  for (const auto& [index, track] : tracks_) {
    if (track.playing.empty()) continue;
    // Copied before this track changes the bones, so that mixing still has the pose left by the
    // tracks applied earlier.
    lowerTracksPose_ = skeleton.bones;
    MixBones(track.playing, lowerTracksPose_, skeleton);
    MixAttachments(track.playing, skeleton);
    MixDrawOrder(track.playing, skeleton);
  }
}

SharedTrackEntry AnimationState::NewEntry(int trackIndex, const Animation& animation, bool loop) const {
  const auto entry = std::make_shared<TrackEntry>(trackIndex, animation);
  entry->loop = loop;
  entry->mixDuration = data_.defaultMix;
  return entry;
}

SharedTrackEntry AnimationState::Replace(SharedTrackEntry entry) {
  Track& track = tracks_[entry->trackIndex];
  DropQueue(track);
  Begin(track, entry);
  Deliver();
  return entry;
}

void AnimationState::Begin(Track& track, const SharedTrackEntry& entry) {
  // Must come before the push, while `back()` is still the entry being interrupted.
  if (!track.playing.empty()) notices_.push_back({&interrupted, track.playing.back()});
  track.playing.push_back(entry);
  notices_.push_back({&started, entry});
}

void AnimationState::Advance(Track& track, float delta) {
  for (const auto& entry : track.playing) {
    entry->trackTime += delta * entry->timeScale;
    // Fades run on unscaled time, so a slowed or paused animation still fades at the normal pace.
    entry->mixTime += delta;
  }
  // Events come first, so that an entry leaving the track in this step still reports those it has
  // just passed, ahead of its end.
  CollectEvents(track);
  BeginQueuedIfDue(track);
  EndFinishedFades(track);
}

void AnimationState::CollectEvents(const Track& track) {
  for (std::size_t i = 0; i < track.playing.size(); ++i) {
    const SharedTrackEntry& entry = track.playing[i];
    if (!IsWithin(entry->eventThreshold, track.playing, i)) continue;
    entry->TakeEvents([&](const SkeletonEvent& event) { notices_.push_back({nullptr, entry, &event}); });
  }
}

void AnimationState::BeginQueuedIfDue(Track& track) {
  if (track.queue.empty()) return;
  const TrackEntry& current = *track.playing.back();
  // Taken by copy, because the erase below destroys the queue's front.
  const auto [next, startTime] = track.queue.front();
  if (current.trackTime < startTime) return;
  // Carries the overshoot into the next entry, so that timing does not depend on the frame length.
  // At time scale 2, a track time of 3.0 against a start of 2.5 is 0.25 seconds late; a next entry
  // at scale 0.5 then begins at 0.125.
  const double secondsLate = current.timeScale > 0 ? (current.trackTime - startTime) / current.timeScale : 0;
  next->trackTime = secondsLate * next->timeScale;
  next->mixTime = static_cast<float>(secondsLate);
  track.queue.erase(track.queue.begin());
  Begin(track, next);
}

void AnimationState::EndFinishedFades(Track& track) {
  // Searches from the newest down: the first entry that has fully faded in covers all older ones.
  // If B is complete in A, B, C, only A ends, while C goes on fading in over B.
  for (std::size_t i = track.playing.size(); i-- > 0;) {
    if (track.playing[i]->MixProgress() < 1) continue;
    // What it faded in over is gone now, so setting its times back must not open the fade again.
    track.playing[i]->mixDuration = 0;
    // A finished empty entry with nothing after it goes too, which leaves the track idle.
    const bool emptied = track.playing[i]->IsEmpty() && i + 1 == track.playing.size() && track.queue.empty();
    return EndOldest(track, emptied ? i + 1 : i);
  }
}

void AnimationState::EndOldest(Track& track, std::size_t count) {
  const auto end = track.playing.begin() + static_cast<std::ptrdiff_t>(count);
  for (auto entry = std::make_reverse_iterator(end); entry != track.playing.rend(); ++entry) {
    notices_.push_back({&ended, *entry});
    notices_.push_back({&disposed, *entry});
  }
  track.playing.erase(track.playing.begin(), end);
}

void AnimationState::DropQueue(Track& track) {
  // These entries never started, so they are disposed without an end notice.
  for (const Queued& queued : track.queue) notices_.push_back({&disposed, queued.entry});
  track.queue.clear();
}

void AnimationState::Deliver() {
  // A handler that changes a track gets back here and returns at once; the outer loop delivers its
  // notices after those already waiting.
  if (std::exchange(delivering_, true)) return;
  // By index and by copy, because handlers add notices.
  for (std::size_t i = 0; i < notices_.size(); ++i) {
    const auto [channel, entry, event] = notices_[i];
    // A null channel marks a keyed event, which is the one kind of notice that carries `event`.
    channel != nullptr ? channel->Emit(entry) : eventFired.Emit(entry, *event);
  }
  notices_.clear();
  delivering_ = false;
}

}  // namespace Engine
