/*
 * Fixes a reward when its object activates and hands it over when it deactivates.
 */
#include "Game/Inventory/LevelRewards.h"

#include <fmt/core.h>

#include "Game/Game.h"
#include "Game/Inventory/Inventory.h"
#include "Game/Player/PlayerState.h"

namespace Corvel::Multiplication {

void Candy::OnActivate() {
  coinsAmount_ = coinsAmountProvider->GetCoinsAmount();
  amountLabel->text = fmt::format("{0} ×", coinsAmount_);
}

void Candy::OnDeactivate() {
  Game::Instance().Player().AddGold(coinsAmount_);
  // Records the action only after paying; from then on the provider gives 1 coin for this same
  // action.
  coinsAmountProvider->OnCoinsWithdraw();
}

void GumBallInventoryItem::OnDeactivate() {
  Game::Instance().Player().MarkItemAsFound(*inventoryItem);
  Game::Instance().Inventory().SelectItem(inventoryItem);
}

}  // namespace Corvel::Multiplication
