#pragma once

#include "Game/Animation/SkinReferenceAsset.h"
#include "Game/Player/IPurchasableItem.h"

// The authored wardrobe. Stored settings refer to items and categories by their assets' names.

namespace Corvel::Multiplication {

/// Something that the character can wear.
class InventoryItemAsset final : public Asset, public IPurchasableItem {
 public:
  Ref<SkinReferenceAsset> skinAsset;
  int price = 0;
  /// Not offered until it has been found.
  bool hiddenItem = false;
  /// Shown in place of the dressed character, if it is set.
  Picture image;
  Vec2 scale{};
  int skeletonPositionY = 0;

  /// An item that is named after its skin.
  static Ref<InventoryItemAsset> CreateWith(Ref<SkinReferenceAsset> skin, int price);

  std::string ItemId() const override { return "inventory_item_" + Name(); }
  int Price() const override { return price; }
  bool AvailableWithoutPurchase() const { return price == 0; }
};

struct InventoryCategoryId {
  std::string id;

  bool operator==(const InventoryCategoryId&) const = default;
  std::string ToString() const { return "InventoryCategoryId { Id = " + id + " }"; }
};

/// Items of which one is worn at a time.
class InventoryCategoryAsset final : public Asset {
 public:
  /// In display order; the first is worn until another is chosen.
  std::vector<Ref<InventoryItemAsset>> items;

  InventoryCategoryId Id() const { return {Name()}; }
  bool Contains(const Ref<InventoryItemAsset>& item) const;
  /// Appends an item that is not listed yet.
  void Register(const Ref<InventoryItemAsset>& item);
};

class InventoryAsset final : public Asset {
 public:
  Ref<InventoryCategoryAsset> bodiesCategory;
  Ref<InventoryCategoryAsset> hatsCategory;
  Ref<InventoryCategoryAsset> accessoriesCategory;
  Ref<InventoryCategoryAsset> hammersCategory;
};

}  // namespace Corvel::Multiplication
