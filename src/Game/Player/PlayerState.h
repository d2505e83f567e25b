#pragma once

#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Json.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Namespaces.h"
#include "Game/Player/IPurchasableItem.h"

namespace Corvel::Multiplication {

struct PlayerGameState {
  int gold = 0;
  std::vector<std::string> purchasedItems;
  std::vector<std::string> openedItems;

  static PlayerGameState FromJson(const Json& json);
  Json ToJson() const;
};

/// The child's coins, the items bought with them and the hidden items found in play. Every change is saved at
/// once. The balance stays between 0 and the largest `int`.
class PlayerState final {
 public:
  static constexpr const char* SettingKey = "player_state";

  explicit PlayerState(const PlayerGameState& state);
  static PlayerState Load();

  const ReactiveProperty<int>& Gold() const { return gold_; }
  const ReactiveProperty<std::vector<std::string>>& PurchasedItems() const { return purchasedItems_; }
  const std::set<std::string>& OpenedItems() const { return openedItems_; }
  /// Tells the item's id, once the purchase is saved.
  const Event<const std::string&>& ItemPurchased() const { return itemPurchased_; }

  bool CanPurchase(const IPurchasableItem& item) const { return gold_.Value() >= item.Price(); }
  bool HasPurchased(const IPurchasableItem& item) const;
  /// Throws when the coins do not suffice.
  void PurchaseItem(const IPurchasableItem& item);

  /// Whether a hidden item has been found.
  bool IsItemAvailable(const IPurchasableItem& item) const { return openedItems_.contains(item.ItemId()); }
  void MarkItemAsFound(const IPurchasableItem& item);

  void AddGold(int coinsAmount);
  void SetGoldAmount(int coinsAmount);

 private:
  void Save() const;

  ReactiveProperty<int> gold_;
  ReactiveProperty<std::vector<std::string>> purchasedItems_;
  std::set<std::string> openedItems_;
  Event<const std::string&> itemPurchased_;
};

}  // namespace Corvel::Multiplication
