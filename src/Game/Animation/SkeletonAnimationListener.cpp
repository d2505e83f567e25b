/*
 * Subscribes at the start to four notifications of the animation state, and logs the entry's
 * track, name, time and length.
 */
#include "Game/Animation/SkeletonAnimationListener.h"

#include "Engine/Core/Log.h"

namespace Corvel::Infrastructure {

void SkeletonAnimationListener::Start() {
  const auto listen = [this](const auto& notification, const bool& wanted, std::string_view what) {
    // `wanted` refers to the component's own flag, so switching it at run time takes effect from
    // the next notification, and the subscription must not outlive the component.
    untilDestroyed += notification.Subscribe([&wanted, what](const SharedTrackEntry& entry) {
      if (!wanted) return;
      Log::Info("[{0}]: {1} {2}. TrackTime: {3}, Duration: {4}", entry->trackIndex, entry->animation.name,
                what, static_cast<float>(entry->trackTime), entry->animation.duration);
    });
  };
  const AnimationState& state = skeletonAnimation->State();
  listen(state.started, animationStart, "started");
  listen(state.ended, animationEnd, "ended");
  listen(state.interrupted, animationInterrupt, "interrupted");
  listen(state.disposed, animationDispose, "disposed");
}

}  // namespace Corvel::Infrastructure
