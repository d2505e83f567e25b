#pragma once

#include <string>

#include "Engine/Timeline/TimelinePlayer.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure::inline TimelineAssetExtensions {

/// The first track of that name, or a new unbound one. Throws `std::bad_cast` if it is of another type.
template <class T>
T& GetOrCreateTrack(TimelinePlayer& timeline, const std::string& trackName) {
  for (Track& track : timeline.Tracks<Track>()) {
    if (track.streamName == trackName) return dynamic_cast<T&>(track);
  }
  return timeline.Add<T>(nullptr, trackName);
}

}  // namespace Corvel::Infrastructure::inline TimelineAssetExtensions
