#pragma once

#include "Game/Infrastructure/Variables/Variable.h"
#include "Game/Inventory/InventoryCategory.h"

namespace Corvel::Multiplication {

/// The ring of items that the wardrobe offers in one category, and the place to which the child has browsed.
/// Browsing neither buys nor wears anything.
class InventoryPanelCategory final : public Asset {
 public:
  Ref<InventoryCategoryAsset> inventoryCategory;
  std::string skeletonPoseAnimationName;
  /// A special item, which joins the ring only if the variable is true when the ring is made. Optional.
  Ref<InventoryItemAsset> mermaidInventoryItem;
  Ref<GlobalBoolVariable> isMermaidInventoryItemAvailable;

  /// Makes the ring and browses to the worn item, or to the first if that one is not offered. The first use
  /// does this by itself.
  void Initialize();

  const std::vector<Ref<InventoryItemAsset>>& Items();
  /// The browsed item.
  const ReactiveProperty<Ref<InventoryItemAsset>>& SelectedItem();
  /// Throws for an item that is not in the ring.
  void SelectItem(const Ref<InventoryItemAsset>& item);
  Ref<InventoryItemAsset> NextItemOrFirst() { return Neighbour(1); }
  Ref<InventoryItemAsset> PreviousItemOrLast() { return Neighbour(-1); }

  /// The category as the character wears it.
  InventoryCategory& Worn() const;
  /// False for a hidden item that has not been found.
  static bool IsItemAvailable(const InventoryItemAsset& item);

 private:
  Ref<InventoryItemAsset> Neighbour(int direction);

  std::vector<Ref<InventoryItemAsset>> items_;
  ReactiveProperty<Ref<InventoryItemAsset>> selectedItem_;
};

/// The category that the wardrobe shows.
class InventoryPanelSelectedCategory final : public GlobalVariable<Ref<InventoryPanelCategory>> {
 public:
  using Variable::Variable;

  const Ref<InventoryItemAsset>& BrowsedItem() const { return Value()->SelectedItem().Value(); }
  /// The browsed item of whichever category is shown, now and at every change.
  Observable<Ref<InventoryItemAsset>> ObserveBrowsedItem() const;
};

}  // namespace Corvel::Multiplication
