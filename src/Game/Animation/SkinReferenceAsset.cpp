/*
 * Looks a skin up by name in its skeleton data on first use, and keeps what it finds.
 */
#include "Game/Animation/SkinReferenceAsset.h"

#include "Engine/Core/Log.h"

namespace Corvel::Infrastructure {

Ref<SkinReferenceAsset> SkinReferenceAsset::CreateWith(Ref<SkeletonDataAsset> skeletonDataAsset,
                                                       std::string skinName) {
  const auto asset = Create<SkinReferenceAsset>(skinName);
  asset->skeletonDataAsset = std::move(skeletonDataAsset);
  asset->skinName = std::move(skinName);
  return asset;
}

const SharedSkin& SkinReferenceAsset::Skin() {
  // Once found, the skin stays the same even if `skinName` changes. A failed search is repeated at
  // the next call.
  if (skin_ || !skeletonDataAsset) return skin_;
  skin_ = skeletonDataAsset->Data().FindSkin(skinName);
  if (!skin_) Log::Info("Skin '{0}' not found in SkeletonData {1}", skinName, skeletonDataAsset->Name());
  return skin_;
}

}  // namespace Corvel::Infrastructure
