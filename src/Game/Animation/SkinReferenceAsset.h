#pragma once

#include "Engine/Skeleton/SkeletonDataAsset.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// Names one skin of one skeleton.
class SkinReferenceAsset final : public Asset {
 public:
  Ref<SkeletonDataAsset> skeletonDataAsset;
  std::string skinName;

  static Ref<SkinReferenceAsset> CreateWith(Ref<SkeletonDataAsset> skeletonDataAsset, std::string skinName);

  /// Null when there is no such skin.
  const SharedSkin& Skin();

 private:
  SharedSkin skin_;
};

}  // namespace Corvel::Infrastructure
