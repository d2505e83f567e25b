/*
 * Runs the carousel with two previews: the first shows the browsed item, and the second slides in
 * with its neighbour. Arrows and swipes both reach OnSwipeAsync through the button commands. These
 * follow canSwipe_, which also drives Unlock, so one property locks the whole panel during a
 * slide.
 */
#include "Game/Scenes/Wardrobe/InventoryPanel.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/ScopeGuard.h"
#include "Game/Infrastructure/TimelinePlaybackExtensions.h"

namespace Corvel::Multiplication {

void InventoryPanel::Start() {
  untilDestroyed += canSwipe_.Subscribe([this](bool canSwipe) { Unlock(canSwipe); });
  // Clicking the button, rather than starting the slide directly, keeps the gesture under the
  // command's lock.
  untilDestroyed += swipeArea->OnSwipeLeft().Subscribe([this] { nextItemButton->Click(); });
  untilDestroyed += swipeArea->OnSwipeRight().Subscribe([this] { previousItemButton->Click(); });
  untilDestroyed += previousItemButton->Bind(previousItem_);
  untilDestroyed += nextItemButton->Bind(nextItem_);
  untilDestroyed += selectedCategory->ObserveBrowsedItem().Subscribe(
      [this](const Ref<InventoryItemAsset>& item) { inventoryAreaItem1->UpdateUIState(item); });
}

Task<> InventoryPanel::OnSwipeAsync(Ref<TimelinePlayer> timeline, bool moveNext) {
  canSwipe_.SetValue(false);
  // Unlocks on every way out, including an exception or a cancellation during the playback.
  const ScopeGuard unlock([this] { canSwipe_.SetValue(true); });

  const auto category = selectedCategory->Value();
  const auto item = moveNext ? category->NextItemOrFirst() : category->PreviousItemOrLast();
  inventoryAreaItem2->Owner().SetWorldPosition(nonVisiblePosition->WorldPosition());
  inventoryAreaItem2->UpdateUIState(item);
  co_await PlayAsync(timeline);

  category->SelectItem(item);
  // The selection above makes the subscription in Start repaint the first preview. Moving it back
  // to the centre before that could show the old item there.
  co_await NextFrame(DestroyToken());
  inventoryAreaItem1->Owner().SetWorldPosition(centerPosition->WorldPosition());
  inventoryAreaItem2->Owner().SetWorldPosition(nonVisiblePosition->WorldPosition());
}

void InventoryPanel::Unlock(bool canSwipe) const {
  // The scope guard may run this while the panel is being destroyed.
  if (!IsAlive()) return;
  inventoryAreaItem2->SetEnabled(!canSwipe);
  for (const auto& tab : tabs) tab->toggle->interactable = canSwipe;
}

}  // namespace Corvel::Multiplication
