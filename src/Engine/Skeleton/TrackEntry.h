#pragma once

#include <functional>
#include <memory>

#include "Engine/Skeleton/Animation.h"

namespace Engine {

/// One playing of an animation on a track. Its times may be written, which is how a timeline drives it.
class TrackEntry final {
 public:
  TrackEntry(int trackIndex, const Animation& animation) : trackIndex(trackIndex), animation(animation) {}

  const int trackIndex;
  const Animation& animation;
  bool loop = false;
  float timeScale = 1;
  /// Seconds played, counting on through every loop.
  double trackTime = 0;
  /// How far it has faded in over whatever was shown before.
  float mixTime = 0;
  float mixDuration = 0;
  /// As it fades out, its events still fire until its successor's fade is this far.
  float eventThreshold = 0;
  /// The same for its attachment keys and its draw-order keys.
  float attachmentThreshold = 0.5F;
  float drawOrderThreshold = 0.5F;

  bool IsEmpty() const { return &animation == &Animation::Empty(); }
  /// The moment of the animation that is shown.
  float AnimationTime() const;
  /// The track time at which the present pass through the animation is over.
  double EndOfPass() const;
  /// From 0 to 1.
  float MixProgress() const { return mixDuration > 0 ? Clamp01(mixTime / mixDuration) : 1; }

  /// Visits each event that the track time has passed since the last call. Going backwards passes none.
  void TakeEvents(const std::function<void(const SkeletonEvent&)>& visit);
  /// Goes back to before the first event.
  void Rewind();

 private:
  bool Repeats() const { return loop && animation.duration > 0; }

  std::optional<double> eventsTakenUntil_;
};

using SharedTrackEntry = std::shared_ptr<TrackEntry>;

}  // namespace Engine
