#pragma once

#include "Engine/Services/Assets.h"
#include "Engine/Skeleton/SkeletonData.h"

namespace Engine {

/// Reads the format of docs/skeletons.md. A malformed text throws an `AssetError` with `file` and the reason.
SkeletonData ReadSkeleton(std::string_view file, const Json& json);

}  // namespace Engine
