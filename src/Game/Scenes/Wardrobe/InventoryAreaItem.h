#pragma once

#include "Engine/Drawing/Image.h"
#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Game/Scenes/Wardrobe/InventoryPanelCategory.h"

namespace Corvel::Multiplication {

/// The preview of an item: its picture or, if it has none, a character that wears nothing else.
class InventoryAreaItem final : public Component {
 public:
  Ref<Image> inventoryItemImage;
  Ref<SkeletonGraphic> skeletonGraphic;
  Ref<InventoryPanelSelectedCategory> selectedCategory;

  void UpdateUIState(const InventoryItemAsset& item) const;

 private:
  void UpdateSkeleton(const InventoryItemAsset& item) const;
};

}  // namespace Corvel::Multiplication
