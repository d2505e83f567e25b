/*
 * Reads from the running game how far its player has come, as counts that can be compared. Now
 * takes such a snapshot, Includes tells whether a later one has kept all of an earlier one, and
 * ToString words it for messages.
 */
#include "soak/Earnings.h"

#include <fmt/core.h>

#include "Content/Assets/Wardrobe.h"
#include "Game/Game.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Player/PlayerState.h"
#include "Game/Player/PlayerStatistics.h"

namespace Soak {
namespace {

using namespace Content;

// Buying turns gold into items, so their prices are added back: 100 coins less a hat for 30 leaves
// 70, and 70 + 30 is still 100.
int CoinsSpent(const PlayerState& player) {
  const InventoryAsset& wardrobe = Wardrobe();
  int coins = 0;
  for (const auto& category : {wardrobe.bodiesCategory, wardrobe.hatsCategory, wardrobe.accessoriesCategory,
                               wardrobe.hammersCategory}) {
    for (const auto& item : category->items) coins += player.HasPurchased(*item) ? item->price : 0;
  }
  return coins;
}

int AnswersGiven() {
  int answers = 0;
  for (const AnswerHistoryItem& fact : GameState::Statistics().History()) {
    answers += fact.TotalNumberOfAnswers();
  }
  return answers;
}

}  // namespace

Earnings Earnings::Now() {
  const PlayerState& player = Game::Instance().Player();
  return {.answers = AnswersGiven(),
          .coins = player.Gold().Value() + CoinsSpent(player),
          .purchases = static_cast<int>(player.PurchasedItems().Value().size()),
          .finds = static_cast<int>(player.OpenedItems().size()),
          .levelCode = GameState::Progress().ActiveLevelCode()};
}

// A gain in one count does not make up for a loss in another. Equal snapshots include each other.
bool Earnings::Includes(const Earnings& earlier) const {
  return answers >= earlier.answers && coins >= earlier.coins && purchases >= earlier.purchases &&
         finds >= earlier.finds && levelCode >= earlier.levelCode;
}

// The code holds the section in its hundreds: 206 reads as 2.6, and 1007 as 10.7.
std::string Earnings::ToString() const {
  return fmt::format("{} answers, {} coins, {} purchases, {} finds, level {}.{}", answers, coins, purchases,
                     finds, levelCode / 100, levelCode % 100);
}

}  // namespace Soak
