/*
 * Keeps the coins and the two item lists in memory and writes them out as one JSON object. Each
 * change to the coins passes through SetGoldAmount, which clamps and then saves, so AddGold and
 * PurchaseItem make no write of their own. Loading runs from the stored record through
 * PlayerGameState to the constructor, which clamps the balance again.
 */
#include "Game/Player/PlayerState.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Game/Player/StoredRecord.h"

namespace Corvel::Multiplication {
namespace {

constexpr StoredRecord Record{PlayerState::SettingKey, StoredRecord::Form::Encrypted};

// The 64-bit parameter lets AddGold sum two ints without overflow: 2147483647 + 10 arrives here as
// 2147483657 and becomes 2147483647.
int Balance(std::int64_t coins) {
  return static_cast<int>(std::clamp<std::int64_t>(coins, 0, std::numeric_limits<int>::max()));
}

}  // namespace

PlayerGameState PlayerGameState::FromJson(const Json& json) {
  const std::vector<std::string> none;
  return {WholeNumberOr(json, "Gold", 0), json.value("PurchasedItems", none),
          json.value("OpenedItems", none)};
}

Json PlayerGameState::ToJson() const {
  return {{"Gold", gold}, {"PurchasedItems", purchasedItems}, {"OpenedItems", openedItems}};
}

PlayerState::PlayerState(const PlayerGameState& state)
    : gold_(Balance(state.gold)),
      purchasedItems_(state.purchasedItems),
      openedItems_(state.openedItems.begin(), state.openedItems.end()) {}

PlayerState PlayerState::Load() {
  return PlayerState(Record.Load<PlayerGameState>());
}

bool PlayerState::HasPurchased(const IPurchasableItem& item) const {
  return std::ranges::count(purchasedItems_.Value(), item.ItemId()) > 0;
}

void PlayerState::PurchaseItem(const IPurchasableItem& item) {
  if (!CanPurchase(item)) throw std::out_of_range("Not enough gold to pay for item.");
  auto purchased = purchasedItems_.Value();
  purchased.push_back(item.ItemId());
  // The list changes before the coins because AddGold saves the whole state; in the other order,
  // that write would hold the payment without the item.
  purchasedItems_.SetValue(std::move(purchased));
  AddGold(-item.Price());
  itemPurchased_.Emit(item.ItemId());
}

void PlayerState::MarkItemAsFound(const IPurchasableItem& item) {
  openedItems_.insert(item.ItemId());
  Save();
}

void PlayerState::AddGold(int coinsAmount) {
  SetGoldAmount(Balance(std::int64_t{gold_.Value()} + coinsAmount));
}

void PlayerState::SetGoldAmount(int coinsAmount) {
  gold_.SetValue(Balance(coinsAmount));
  Save();
}

void PlayerState::Save() const {
  const PlayerGameState state{
      gold_.Value(), purchasedItems_.Value(), {openedItems_.begin(), openedItems_.end()}};
  Record.SaveAndFlush(state.ToJson());
}

}  // namespace Corvel::Multiplication
