#pragma once

#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Timeline/TimelinePlayer.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure::inline TimelinePlaybackExtensions {

/// Shows the timeline's current moment at once, starts it a frame later, and ends when it stops for whatever
/// reason. A player that is unset or gone is no error.
Task<> PlayAsync(Ref<TimelinePlayer> timeline);

/// Cancellation lets the current timeline finish, skips the rest and is no error.
Task<> PlaySequentiallyAsync(std::vector<Ref<TimelinePlayer>> timelines, CancellationToken cancellation = {});

}  // namespace Corvel::Infrastructure::inline TimelinePlaybackExtensions
