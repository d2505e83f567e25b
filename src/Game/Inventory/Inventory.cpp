/*
 * Keeps one combined skin in step with the choices of four categories. Selecting an item makes its
 * category publish a new skin, and that triggers a rebuild from all four. Callers never set the
 * combined skin themselves.
 */
#include "Game/Inventory/Inventory.h"

#include <algorithm>
#include <stdexcept>

namespace Corvel::Multiplication {

Inventory::Inventory(const InventoryAsset& inventoryAsset)
    : name_(inventoryAsset.Name()),
      categories_{InventoryCategory(inventoryAsset.bodiesCategory),
                  InventoryCategory(inventoryAsset.hatsCategory),
                  InventoryCategory(inventoryAsset.accessoriesCategory),
                  InventoryCategory(inventoryAsset.hammersCategory)} {
  // CombineSkins reads every category, so subscribing waits until all four are built. The handlers
  // hold this object's address, so it must stay where it is.
  for (const InventoryCategory& category : categories_) {
    following_ += category.SelectedSkin().Subscribe([this](const auto&) { CombineSkins(); });
  }
}

InventoryCategory& Inventory::GetCategoryBy(const InventoryCategoryId& id) {
  if (std::ranges::count(categories_, id, &InventoryCategory::Id) != 1) {
    throw std::out_of_range("There is not exactly one category with " + id.ToString());
  }
  return *std::ranges::find(categories_, id, &InventoryCategory::Id);
}

// An item that no category contains changes nothing and raises no error.
void Inventory::SelectItem(const Ref<InventoryItemAsset>& item) {
  for (InventoryCategory& category : categories_) {
    if (category.ContainsItem(item)) category.SelectItem(item);
  }
}

void Inventory::CombineSkins() {
  std::vector<SharedSkin> worn;
  for (const InventoryCategory& category : categories_) {
    worn.push_back(category.SelectedSkin().Value()->Skin());
  }
  skin_.SetValue(ComposeSkin(name_, worn));
}

}  // namespace Corvel::Multiplication
