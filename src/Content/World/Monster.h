#pragma once

#include <string>

#include "Content/World/Place.h"
#include "Engine/Skeleton/SkeletonRenderer.h"

namespace Content {

/// "idle", "peek" or "cheer".
Ref<AnimationReferenceAsset> MonsterAnimation(const std::string& name);

/// The friendly monster of a place, 200 tall with its feet on its object's position, looping one animation.
/// Timelines can animate it.
Ref<SkeletonAnimation> Monster(SceneObject& parent, const Place& place, const std::string& mood = "idle");

}  // namespace Content
