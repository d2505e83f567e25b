#pragma once

#include "Engine/Timeline/ClipTrack.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// What a track does with its target when playback ends.
enum class PostPlaybackState { Revert, LeaveAsIs };

/// The mixer of a `PostPlaybackTrack`.
template <class T, class Settings>
class PostPlaybackMixer : public TimelineClipMixer<T, Settings> {
 public:
  /// The track's own field, so that a change during playback counts.
  const PostPlaybackState* postPlaybackState = nullptr;

 protected:
  /// Puts back what the target showed before the track changed it.
  virtual void Revert(T& target) = 0;

 private:
  void Finish(T& target) final {
    if (*postPlaybackState == PostPlaybackState::Revert) Revert(target);
  }
};

template <class TrackMixer, PostPlaybackState Default = PostPlaybackState::LeaveAsIs>
class PostPlaybackTrack : public ClipTrack<TrackMixer> {
 public:
  PostPlaybackState postPlaybackState = Default;

 protected:
  void Configure(TrackMixer& mixer) const override { mixer.postPlaybackState = &postPlaybackState; }
};

}  // namespace Corvel::Infrastructure
