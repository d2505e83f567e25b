/*
 * Converts an entry's running track time into a time within its animation, the end of the current
 * pass and the events that have come due.
 */
#include "Engine/Skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

float TrackEntry::AnimationTime() const {
  const double duration = animation.duration;
  return static_cast<float>(Repeats() ? std::fmod(trackTime, duration) : std::min(trackTime, duration));
}

double TrackEntry::EndOfPass() const {
  const double duration = IsEmpty() ? mixDuration : animation.duration;
  // A time right on a boundary belongs to the next pass: with a duration of 2, a track time of 4
  // gives 6.
  return Repeats() ? (std::floor(trackTime / duration) + 1) * duration : std::max(trackTime, duration);
}

void TrackEntry::TakeEvents(const std::function<void(const SkeletonEvent&)>& visit) {
  const std::optional<double> since = std::exchange(eventsTakenUntil_, trackTime);
  const auto passAt = [this](double time) { return Repeats() ? std::floor(time / animation.duration) : 0; };
  for (double pass = passAt(since.value_or(0)); pass <= passAt(trackTime); ++pass) {
    for (const SkeletonEvent& event : animation.events) {
      const double due = pass * animation.duration + event.time;
      // An empty `since` is less than any number, so the first call includes an event at time 0.
      // Later calls leave out the old time, which was already covered.
      if (since < due && due <= trackTime) visit(event);
    }
  }
}

void TrackEntry::Rewind() {
  trackTime = 0;
  eventsTakenUntil_.reset();
}

}  // namespace Engine
