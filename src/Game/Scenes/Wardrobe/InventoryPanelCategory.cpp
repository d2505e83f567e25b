/*
 * Keeps a category's ring of items and the browsed place in it, apart from the worn item, which
 * belongs to the inventory and is reached through Worn(). The ring is made lazily: Items() and
 * SelectedItem() call Initialize while it is empty. SelectItem and Neighbour go through Items(),
 * so selectedItem_ is set before they use it.
 */
#include "Game/Scenes/Wardrobe/InventoryPanelCategory.h"

#include "Engine/Reactive/Operators.h"
#include "Game/Game.h"
#include "Game/Infrastructure/Extensions/CollectionExtensions.h"
#include "Game/Inventory/Inventory.h"
#include "Game/Player/PlayerState.h"

namespace Corvel::Multiplication {

using LinkedListNodeExtensions::FindOrThrow;

void InventoryPanelCategory::Initialize() {
  // A copy, so that the erasure below leaves the asset's own list as it is.
  items_ = inventoryCategory->items;
  if (mermaidInventoryItem && !isMermaidInventoryItemAvailable->Value()) {
    std::erase(items_, mermaidInventoryItem);
  }

  const auto worn = std::ranges::find(items_, Worn().SelectedItem().Value());
  // With no items at(0) throws, so after a normal return the ring is not empty.
  selectedItem_.SetValue(worn != items_.end() ? *worn : items_.at(0));
}

const std::vector<Ref<InventoryItemAsset>>& InventoryPanelCategory::Items() {
  if (items_.empty()) Initialize();
  return items_;
}

const ReactiveProperty<Ref<InventoryItemAsset>>& InventoryPanelCategory::SelectedItem() {
  if (items_.empty()) Initialize();
  return selectedItem_;
}

void InventoryPanelCategory::SelectItem(const Ref<InventoryItemAsset>& item) {
  selectedItem_.SetValue(*FindOrThrow(Items(), item));
}

InventoryCategory& InventoryPanelCategory::Worn() const {
  return Game::Instance().Inventory().GetCategoryBy(inventoryCategory->Id());
}

bool InventoryPanelCategory::IsItemAvailable(const InventoryItemAsset& item) {
  return !item.hiddenItem || Game::Instance().Player().IsItemAvailable(item);
}

Ref<InventoryItemAsset> InventoryPanelCategory::Neighbour(int direction) {
  const auto& ring = Items();
  const auto count = std::ssize(ring);
  const auto browsed = FindOrThrow(ring, selectedItem_.Value()) - ring.begin();
  for (int steps = 1; steps < count; ++steps) {
    // Adding count keeps the sum from going negative on the way back, as steps is less than count.
    // From place 0 of 5, one step back gives (0 + 5 - 1) % 5 = 4, the last item.
    const auto& item = ring[(browsed + count + steps * direction) % count];
    if (IsItemAvailable(item)) return item;
  }
  // No other item is available, or the ring has just one, so browsing stays where it is.
  return selectedItem_.Value();
}

Observable<Ref<InventoryItemAsset>> InventoryPanelSelectedCategory::ObserveBrowsedItem() const {
  // Switch leaves the previous category's stream when another is shown, so changes in a hidden
  // category are not passed on.
  return Switch(Observe().Select([](const auto& category) { return category->SelectedItem().Observe(); }));
}

}  // namespace Corvel::Multiplication
