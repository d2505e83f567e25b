#pragma once

#include <array>

#include "Game/Inventory/InventoryCategory.h"

namespace Corvel::Multiplication {

/// What the character wears: one item of each category, and the skin that they make together.
class Inventory final {
 public:
  explicit Inventory(const InventoryAsset& inventoryAsset);

  InventoryCategory& BodiesCategory() { return categories_[0]; }
  InventoryCategory& HatsCategory() { return categories_[1]; }
  InventoryCategory& AccessoriesCategory() { return categories_[2]; }
  InventoryCategory& HammersCategory() { return categories_[3]; }
  /// In the order above.
  std::span<InventoryCategory> Categories() { return categories_; }
  /// Throws unless exactly one category has that id.
  InventoryCategory& GetCategoryBy(const InventoryCategoryId& id);

  /// A new skin after every change. Whoever wears it replaces the previous one rather than adding to it.
  const ReactiveProperty<SharedSkin>& Skin() const { return skin_; }

  /// Puts the item on in every category that has it.
  void SelectItem(const Ref<InventoryItemAsset>& item);

 private:
  void CombineSkins();

  std::string name_;
  std::array<InventoryCategory, 4> categories_;
  ReactiveProperty<SharedSkin> skin_;
  Subscription following_;
};

}  // namespace Corvel::Multiplication
