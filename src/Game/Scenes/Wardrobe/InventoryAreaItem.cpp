/*
 * Shows an item by its picture or on the skeleton, enabling one of the two graphics and disabling
 * the other. The skeleton gets its skin and pose in both cases.
 */
#include "Game/Scenes/Wardrobe/InventoryAreaItem.h"

namespace Corvel::Multiplication {

constexpr int PoseTrack = 10;

void InventoryAreaItem::UpdateUIState(const InventoryItemAsset& item) const {
  UpdateSkeleton(item);
  skeletonGraphic->SetEnabled(!item.image);
  inventoryItemImage->SetEnabled(static_cast<bool>(item.image));
  inventoryItemImage->sprite = item.image;
  // The size comes from the sprite, so the sprite has to be assigned first.
  inventoryItemImage->SetNativeSize();
}

void InventoryAreaItem::UpdateSkeleton(const InventoryItemAsset& item) const {
  skeletonGraphic->SetSkin(ComposeSkin("Inventory Area Skin", {item.skinAsset->Skin()}));
  const std::string& pose = selectedCategory->Value()->skeletonPoseAnimationName;
  // Without a mix the new pose applies at once, rather than blending from the previous one.
  skeletonGraphic->State().SetAnimation(PoseTrack, pose, true)->mixDuration = 0;
}

}  // namespace Corvel::Multiplication
