/*
 * Plays timelines as awaitable tasks, one after another.
 */
#include "Game/Infrastructure/TimelinePlaybackExtensions.h"

#include "Engine/Async/Waits.h"

namespace Corvel::Infrastructure::inline TimelinePlaybackExtensions {

Task<> PlayAsync(Ref<TimelinePlayer> timeline) {
  if (timeline) timeline->Evaluate();
  co_await NextFrame();
  // Tested again, since the player may have gone during the frame.
  if (!timeline) co_return;

  timeline->Play();
  // A timeline that is not playing by now may not raise stopped again, and the wait would hold up
  // the sequence.
  if (timeline->IsPlaying()) co_await NextOf(timeline->stopped.Observe());
}

Task<> PlaySequentiallyAsync(std::vector<Ref<TimelinePlayer>> timelines, CancellationToken cancellation) {
  for (const auto& timeline : timelines) {
    if (cancellation.IsCancellationRequested()) break;
    co_await PlayAsync(timeline);
  }
}

}  // namespace Corvel::Infrastructure::inline TimelinePlaybackExtensions
