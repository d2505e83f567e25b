#pragma once

#include <map>
#include <set>

#include "Engine/Reactive/Event.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/Skeleton/TrackEntry.h"

namespace Engine {

/// What a character is playing, on numbered tracks. A higher track overrides the lower ones in what it keys.
/// A new entry fades in over its predecessor or, where that keys nothing, over the lower tracks.
///
/// Notifications are sent when the call that caused them has done its work, so a handler may change tracks.
class AnimationState final {
 public:
  explicit AnimationState(const SkeletonData& data) : data_(data) {}

  Event<const SharedTrackEntry&> started;
  /// Another entry has taken its track, and it begins to fade out.
  Event<const SharedTrackEntry&> interrupted;
  /// It no longer has any effect.
  Event<const SharedTrackEntry&> ended;
  /// The last notification of every entry, even a queued one that never started.
  Event<const SharedTrackEntry&> disposed;
  Event<const SharedTrackEntry&, const SkeletonEvent&> eventFired;

  /// Null for an empty track.
  SharedTrackEntry Current(int trackIndex) const;
  /// One more than the highest track index that was ever used.
  int TrackCount() const { return tracks_.empty() ? 0 : tracks_.rbegin()->first + 1; }

  /// Starts at once and drops what was queued. It fades in over the data's default mix, unless no time has
  /// passed yet: a character appears in its first pose.
  SharedTrackEntry SetAnimation(int trackIndex, const Animation& animation, bool loop);
  /// Throws for an unknown name.
  SharedTrackEntry SetAnimation(int trackIndex, std::string_view name, bool loop);
  /// Fades the track out and then empties it.
  SharedTrackEntry SetEmptyAnimation(int trackIndex, float mixDuration);
  /// Queues an animation for `delay` seconds after the track's last entry has played through.
  SharedTrackEntry AddAnimation(int trackIndex, const Animation& animation, bool loop, float delay = 0);
  SharedTrackEntry AddEmptyAnimation(int trackIndex, float mixDuration, float delay);
  void ClearTracks();

  /// Advances every track and fires its events, except for tracks whose current entry is to be ignored.
  void Update(float delta, const std::set<SharedTrackEntry>& trackEntriesToIgnore = {});
  /// Writes the local pose, starting from the set-up pose.
  void Apply(Skeleton& skeleton);

 private:
  struct Queued {
    SharedTrackEntry entry;
    /// In the track time of the entry before it.
    double startTime;
  };

  struct Track {
    /// Those that are fading out, oldest first, and then the current one.
    std::vector<SharedTrackEntry> playing;
    std::vector<Queued> queue;
  };

  struct Notice {
    /// Null for a keyed event.
    const Event<const SharedTrackEntry&>* channel;
    SharedTrackEntry entry;
    const SkeletonEvent* event = nullptr;
  };

  SharedTrackEntry NewEntry(int trackIndex, const Animation& animation, bool loop) const;
  SharedTrackEntry Replace(SharedTrackEntry entry);
  void Begin(Track& track, const SharedTrackEntry& entry);
  void Advance(Track& track, float delta);
  void CollectEvents(const Track& track);
  void BeginQueuedIfDue(Track& track);
  void EndFinishedFades(Track& track);
  void EndOldest(Track& track, std::size_t count);
  void DropQueue(Track& track);
  void Deliver();

  const SkeletonData& data_;
  std::map<int, Track> tracks_;
  std::vector<Notice> notices_;
  std::vector<BonePose> lowerTracksPose_;
  bool timeHasPassed_ = false;
  bool delivering_ = false;
};

}  // namespace Engine
