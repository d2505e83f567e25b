#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Engine/Timeline/TimelinePlayer.h"

// The koala of the cinematics, which walks in straight lines rather than along a road.

namespace Content {

Ref<SkeletonAnimation> WalkingKoala(SceneObject& parent);

/// Answers the time of its arrival.
float Walk(TimelinePlayer& timeline, SkeletonAnimation& koala, Vec2 from, Vec2 to, float start);

}  // namespace Content
