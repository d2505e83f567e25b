/*
 * Reports purchases and changes of look, each with the level that the player's progress has
 * reached. Purchases go out as they happen. Looks are compared only when the map scene loads,
 * against the one remembered from the last comparison.
 */
#include "Game/Analytics/InventoryTrackers.h"

#include <fmt/core.h>

#include "Engine/Scene/SceneManager.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/Infrastructure/Extensions/StringExtensions.h"
#include "Game/Inventory/Inventory.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Player/PlayerState.h"

namespace Corvel::Multiplication {
namespace {

std::string ActiveLevel() {
  const LevelsProgressState& progress = GameState::Progress();
  return fmt::format("{0}.{1}", progress.ActiveSectionId(), progress.ActiveLevelId());
}

}  // namespace

// The look worn now is the starting point and is not reported. WornLook() reads `inventory_`, so
// that member must stay declared before `lastLook_`.
InventoryChangedAnalyticsTracker::InventoryChangedAnalyticsTracker(Inventory& inventory)
    : inventory_(inventory), lastLook_(WornLook()) {
  sceneLoads_ = SceneManager::Instance().sceneLoaded.Subscribe([this](const SceneReference& scene) {
    if (StringExtensions::EqualsIgnoringCase(scene.name, "map")) ReportIfChanged();
  });
}

InventoryChangedAnalyticsTracker::Look InventoryChangedAnalyticsTracker::WornLook() const {
  const auto worn = [](const InventoryCategory& category) {
    // The selected item is dereferenced unchecked, so each of the four categories must have one by
    // now.
    return category.SelectedItem().Value()->ItemId();
  };
  // Follows the order of Look's fields. All are strings, so a swap would still compile.
  return {worn(inventory_.BodiesCategory()), worn(inventory_.HatsCategory()),
          worn(inventory_.AccessoriesCategory()), worn(inventory_.HammersCategory())};
}

void InventoryChangedAnalyticsTracker::ReportIfChanged() {
  const Look look = WornLook();
  // Stores the new look and compares the old one in a single step. A hat changed from A to B and
  // back to A between two maps sends nothing.
  if (std::exchange(lastLook_, look) == look) return;
  AppAnalytics::Inventory::LookChanged(ActiveLevel(), look.hatItemId, look.accessoriesItemId,
                                       look.hammerItemId, look.bodyItemId);
}

InventoryPurchasedAnalyticsTracker::InventoryPurchasedAnalyticsTracker(const PlayerState& playerState)
    : purchases_(playerState.ItemPurchased().Subscribe([](const std::string& itemId) {
        AppAnalytics::Inventory::ItemPurchased(ActiveLevel(), itemId);
      })) {}

}  // namespace Corvel::Multiplication
