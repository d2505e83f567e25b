#pragma once

#include <limits>

#include "Engine/Timeline/Track.h"

namespace Engine {

/// What a clip does in the gap beside it, as far as the neighbouring clip.
enum class Extrapolation { None, Hold };

/// How much say a clip has at one moment, and where in the clip that moment is.
struct ClipSample {
  float weight = 0;
  /// Seconds from the clip's start, never outside the clip.
  float localTime = 0;
  /// The same from 0 to 1.
  float progress = 0;
};

/// Where a clip lies on its track.
struct ClipTiming {
  float start = 0;
  float duration = 0;
  /// Seconds over which the weight rises from 0, and falls back to it.
  float easeIn = 0;
  float easeOut = 0;
  Extrapolation before = Extrapolation::None;
  Extrapolation after = Extrapolation::None;
  /// Where the next clip takes over from `after`.
  float nextStart = std::numeric_limits<float>::infinity();

  float End() const { return start + duration; }

  /// A clip that fell between two frames is sampled once at its end, so a slow frame loses nothing.
  ClipSample Sample(const Playhead& playhead) const;
};

}  // namespace Engine
