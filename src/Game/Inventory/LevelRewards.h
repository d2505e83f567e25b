#pragma once

#include "Engine/Text/Text.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Inventory/CoinAmounts.h"
#include "Game/Inventory/InventoryAssets.h"

// A reward is handed over when its object is switched off, which leaving the level does too. So its object
// must be active only from the moment that it is earned.

namespace Corvel::Multiplication {

class Candy final : public BaseComponent {
 public:
  Ref<Text> amountLabel;
  Ref<CandyCoinsAmountProviderAsset> coinsAmountProvider;

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  int coinsAmount_ = 2;
};

/// A hidden item, which is put on as soon as it is found.
class GumBallInventoryItem final : public BaseComponent {
 public:
  Ref<InventoryItemAsset> inventoryItem;

 private:
  void OnActivate() override {}
  void OnDeactivate() override;
};

}  // namespace Corvel::Multiplication
