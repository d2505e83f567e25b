#pragma once

#include <span>

#include "Engine/Skeleton/Skeleton.h"
#include "Engine/Skeleton/TrackEntry.h"

// How the entries of one track, oldest first, make one pose.

namespace Engine {

/// Moves each keyed property away from `lowerTracksPose` by the share that each entry has in the track. The
/// shares of a cross-fade add up to one, so the lower tracks never show through what both sides key.
void MixBones(std::span<const SharedTrackEntry> entries, std::span<const BonePose> lowerTracksPose,
              Skeleton& skeleton);

/// Pictures cannot be blended: the newest entry that keys a slot decides.
void MixAttachments(std::span<const SharedTrackEntry> entries, Skeleton& skeleton);

/// Nor can the order of the slots.
void MixDrawOrder(std::span<const SharedTrackEntry> entries, Skeleton& skeleton);

/// Whether an entry is the current one, or the fade that replaces it has not yet come as far as `threshold`.
bool IsWithin(float threshold, std::span<const SharedTrackEntry> entries, std::size_t index);

}  // namespace Engine
