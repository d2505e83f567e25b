#pragma once

#include "Engine/Skeleton/Animation.h"
#include "Game/Namespaces.h"

/// For code that makes or reshapes the keys of an animation.
namespace Corvel::Infrastructure::SkeletonTimelinesExtensions {

/// A rotation's angle is in `x`.
inline Vec2 GetValueFor(const BoneKeys& timeline, std::size_t frameIndex) {
  return timeline.keys.at(frameIndex).value;
}

/// The last of the keys leads nowhere, and is left as it is.
inline void SetLinearInterpolationForAllKeyFrames(BoneKeys& timeline, std::size_t framesCount) {
  for (std::size_t i = 0; i + 1 < framesCount; ++i) timeline.keys.at(i).toNext = BoneKeys::Easing::Linear;
}

}  // namespace Corvel::Infrastructure::SkeletonTimelinesExtensions
