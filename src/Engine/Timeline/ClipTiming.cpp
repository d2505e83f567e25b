/*
 * Turns the playhead into a clip's weight and position, with no weight outside the clip unless it
 * was skipped or holds into a gap.
 */
#include "Engine/Timeline/ClipTiming.h"

#include <algorithm>

#include "Engine/Motion/Ease.h"

namespace Engine {
namespace {

float Ramp(float seconds, float length) {
  // Without a length there is no ramp, and nothing to divide by.
  return length > 0 ? Eased(Ease::InOut, seconds / length) : 1;
}

}  // namespace

ClipSample ClipTiming::Sample(const Playhead& playhead) const {
  const float elapsed = playhead.time - start;
  const bool inside = playhead.IsWithin(start, End()) || playhead.Skipped(start, End());
  Extrapolation extrapolation = Extrapolation::None;
  if (!inside && !playhead.HasReached(nextStart)) extrapolation = elapsed < 0 ? before : after;

  // Snaps to the full duration within the tolerance, so progress ends at exactly 1.
  const float localTime = playhead.HasReached(End()) ? duration : std::max(elapsed, 0.F);
  const float weight = Ramp(localTime, easeIn) * Ramp(duration - localTime, easeOut);
  return {.weight = inside || extrapolation != Extrapolation::None ? weight : 0,
          .localTime = localTime,
          .progress = duration > 0 ? localTime / duration : 1};
}

}  // namespace Engine
