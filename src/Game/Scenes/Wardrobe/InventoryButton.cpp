/*
 * Drives the wardrobe's buy-or-wear button, its label and the mark of the worn item, all from the
 * item browsed in the shown category. ObserveOffer feeds both the button's command and the label,
 * so they react to the same changes. The mark subscribes to nothing and compares the browsed item
 * with the worn one in LateUpdate.
 */
#include "Game/Scenes/Wardrobe/InventoryButton.h"

#include "Engine/Reactive/Operators.h"
#include "Game/Game.h"
#include "Game/Infrastructure/TimelinePlaybackExtensions.h"
#include "Game/Player/PlayerState.h"

namespace Corvel::Multiplication {
namespace {

PlayerState& Player() {
  return Game::Instance().Player();
}

bool IsItemAvailableWithoutPurchase(const InventoryItemAsset& item) {
  return item.AvailableWithoutPurchase() || Player().HasPurchased(item);
}

bool IsBrowsedItemWorn(const InventoryPanelSelectedCategory& shown) {
  return shown.Value()->Worn().SelectedItem().Value() == shown.BrowsedItem();
}

/// The browsed item, and again whenever the balance or the purchases change.
Observable<Ref<InventoryItemAsset>> ObserveOffer(const InventoryPanelSelectedCategory& shown) {
  // Returns the left value, so a change on the right merely repeats the left one. The gold that
  // wallet carries is therefore dropped by the outer call, and subscribers see only the item.
  const auto first = [](const auto& kept, const auto& /*trigger*/) { return kept; };
  const auto wallet = CombineLatest(Player().Gold().Observe(), Player().PurchasedItems().Observe(), first);
  return CombineLatest(shown.ObserveBrowsedItem(), wallet, first);
}

}  // namespace

void InventoryButton::Start() {
  // The balance matters only for an item that still has to be bought, so an owned one stays
  // available with no coins at all.
  const auto itemAvailable = ObserveOffer(selectedCategory).Select([](const Ref<InventoryItemAsset>& item) {
    return IsItemAvailableWithoutPurchase(item) || Player().CanPurchase(*item);
  });
  buyOrUseItemCommand_.emplace(itemAvailable, [this] { return OnBuyOrUse(); });
  untilDestroyed += button->Bind(*buyOrUseItemCommand_);
}

Task<> InventoryButton::OnBuyOrUse() {
  const Ref<InventoryItemAsset> item = selectedCategory->BrowsedItem();
  // An owned item skips the payment and a worn one skips the timeline, so a press on the worn item
  // changes nothing.
  if (!IsItemAvailableWithoutPurchase(item)) Player().PurchaseItem(*item);
  if (!IsBrowsedItemWorn(selectedCategory)) co_await PutOnItemAsync(item);
}

Task<> InventoryButton::PutOnItemAsync(Ref<InventoryItemAsset> item) const {
  // Selected before the timeline plays, so the item is worn even if the playback is cut short.
  selectedCategory->Value()->Worn().SelectItem(item);
  co_await PlayAsync(putOnInventoryTimeline);
}

// The text is stored first because the refresh reads it. While the browsed item is unowned, the
// price stays on the button and the new text waits.
void InventoryButtonText::SetLabelText(std::string text) {
  SetUseLabelText(std::move(text));
  UpdateButtonLabelAndImageFor(selectedCategory->BrowsedItem());
}

void InventoryButtonText::OnActivate() {
  subscriptions += ObserveOffer(selectedCategory).Subscribe([this](const Ref<InventoryItemAsset>& item) {
    UpdateButtonLabelAndImageFor(item);
  });
}

void InventoryButtonText::UpdateButtonLabelAndImageFor(const InventoryItemAsset& item) const {
  const bool isOwned = IsItemAvailableWithoutPurchase(item);
  // An unowned item with a price of 50 shows "50" and the coin. Once it is bought, the label text
  // replaces the number and the coin goes.
  buttonLabel->text = isOwned ? labelText_ : std::to_string(item.price);
  coinImage->Owner().SetActive(!isOwned);
}

void WornItemMark::LateUpdate() {
  mark->SetActive(IsBrowsedItemWorn(selectedCategory));
}

}  // namespace Corvel::Multiplication
