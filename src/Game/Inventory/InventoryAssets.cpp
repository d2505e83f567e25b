/*
 * Builds wardrobe items from skins and keeps a category's list free of repeats.
 */
#include "Game/Inventory/InventoryAssets.h"

#include <algorithm>

namespace Corvel::Multiplication {

Ref<InventoryItemAsset> InventoryItemAsset::CreateWith(Ref<SkinReferenceAsset> skin, int price) {
  // The name must be read before the next line moves the skin away. It also becomes part of the
  // item's id.
  const auto item = Create<InventoryItemAsset>(skin->Name());
  item->skinAsset = std::move(skin);
  item->price = price;
  return item;
}

bool InventoryCategoryAsset::Contains(const Ref<InventoryItemAsset>& item) const {
  return std::ranges::find(items, item) != items.end();
}

void InventoryCategoryAsset::Register(const Ref<InventoryItemAsset>& item) {
  if (!Contains(item)) items.push_back(item);
}

}  // namespace Corvel::Multiplication
