#pragma once

#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Inventory/InventoryAssets.h"

namespace Corvel::Multiplication {

/// Which item of one category is worn. The choice is remembered between runs.
class InventoryCategory final {
 public:
  explicit InventoryCategory(Ref<InventoryCategoryAsset> asset);

  InventoryCategoryId Id() const { return asset_->Id(); }
  const ReactiveProperty<Ref<InventoryItemAsset>>& SelectedItem() const { return selectedItem_; }
  const ReactiveProperty<Ref<SkinReferenceAsset>>& SelectedSkin() const { return selectedSkin_; }

  bool ContainsItem(const Ref<InventoryItemAsset>& item) const { return asset_->Contains(item); }
  /// Throws for an item of another category.
  void SelectItem(const Ref<InventoryItemAsset>& itemToSelect);

 private:
  std::string SelectedItemSettingKey() const { return "inventory_" + asset_->Name() + "_selected_item"; }
  Ref<InventoryItemAsset> LoadSelectedItem() const;

  Ref<InventoryCategoryAsset> asset_;
  ReactiveProperty<Ref<InventoryItemAsset>> selectedItem_;
  ReactiveProperty<Ref<SkinReferenceAsset>> selectedSkin_;
  Subscription following_;
};

}  // namespace Corvel::Multiplication
