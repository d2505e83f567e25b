/*
 * Restores a category's worn item from the settings and keeps its skin in step with it. A
 * selection is checked, stored, then published to subscribers, and the skin follows from that.
 * Settings hold the item's id, so the id must stay stable between runs.
 */
#include "Game/Inventory/InventoryCategory.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "Engine/Services/SettingsStore.h"
#include "Game/Infrastructure/Diagnostics/Exceptions.h"

namespace Corvel::Multiplication {

InventoryCategory::InventoryCategory(Ref<InventoryCategoryAsset> asset) : asset_(std::move(asset)) {
  if (asset_->Name().find_first_not_of(" \t\r\n") == std::string::npos) {
    throw std::invalid_argument("'categoryName' cannot be null or whitespace.");
  }
  if (asset_->items.empty()) throw std::invalid_argument("Category '" + asset_->Name() + "' has no items.");
  // The item is set before subscribing because the handler reads its skin at once and needs a real
  // item.
  selectedItem_.SetValue(LoadSelectedItem());
  following_ = selectedItem_.Subscribe([this](const auto& item) { selectedSkin_.SetValue(item->skinAsset); });
}

void InventoryCategory::SelectItem(const Ref<InventoryItemAsset>& itemToSelect) {
  if (!ContainsItem(itemToSelect)) {
    throw std::out_of_range(fmt::format("Inventory item '{}' doesn't belong to category '{}'",
                                        itemToSelect->Name(), asset_->Name()));
  }
  // Stored before publishing, so subscribers that read the setting find the new choice.
  StoredSettings().SetEncryptedString(SelectedItemSettingKey(), itemToSelect->ItemId());
  selectedItem_.SetValue(itemToSelect);
}

Ref<InventoryItemAsset> InventoryCategory::LoadSelectedItem() const {
  const auto& items = asset_->items;
  const std::string defaultId = items.front()->ItemId();
  const std::string selectedId = StoredSettings().GetEncryptedString(SelectedItemSettingKey(), defaultId);
  const auto isSelected = [&](const auto& item) { return item->ItemId() == selectedId; };
  // Both no match and several matches fall through to the report.
  if (std::ranges::count_if(items, isSelected) == 1) return *std::ranges::find_if(items, isSelected);

  Exceptions::Report(
      std::make_exception_ptr(std::runtime_error("The worn item is not exactly one item of its category.")),
      {{"defaultItemId", defaultId},
       {"selectedItemId", selectedId},
       {"ItemsCount", std::to_string(items.size())}});
  // The unmatched id stays in the settings until the next selection, so each load until then
  // reports it again.
  return items.front();
}

}  // namespace Corvel::Multiplication
