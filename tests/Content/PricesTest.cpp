/*
 * Plays through the x12 curriculum on paper, using the real reward and price files. Each level but
 * the finales is passed once, and the coins go to the cheapest item left as soon as they suffice.
 */
#include <algorithm>
#include <deque>

#include <nlohmann/json.hpp>

#include "Engine/Services/Assets.h"
#include "Game/Problems/Curriculum.h"
#include "Support/EngineTest.h"

using namespace Corvel::Multiplication;

namespace {

using PricesTest = EngineTest;

std::deque<int> PricesFromTheLowest() {
  std::deque<int> prices;
  for (const Json& category : Service<Assets>().ReadJson("wardrobe.json")) {
    for (const Json& item : category) prices.push_back(item.at("price"));
  }
  // Free items need no coins, so they would count as purchases without any waiting.
  std::erase(prices, 0);
  std::ranges::sort(prices);
  return prices;
}

TEST_F(PricesTest, AChildWhoBuysTheCheapestGetsSomethingEveryTwoOrThreeLevelsAndMostButNotAllInOnePass) {
  const Json coinsPerSection = Service<Assets>().ReadJson("rewards.json").at("coinsPerSection");
  std::deque<int> unbought = PricesFromTheLowest();
  const std::size_t offered = unbought.size();
  int coins = 0;
  int levelsWaited = 0;

  for (const CurriculumSection& section : Curriculum::For(GameMode::x12).sections) {
    for (const CurriculumLevel& level : section.levels) {
      if (level.isFinale) continue;
      SCOPED_TRACE(level.id.ToString());
      // Section ids count from 1, the array from 0.
      coins += level.numberOfActions * coinsPerSection.at(level.id.sectionId - 1).get<int>();
      ++levelsWaited;
      while (coins >= unbought.front()) {
        // The exchange restarts the count, so a second purchase after the same level would see 0
        // and fail.
        EXPECT_GE(std::exchange(levelsWaited, 0), 2);
        coins -= unbought.front();
        unbought.pop_front();
        ASSERT_FALSE(unbought.empty());
      }
      // Together with the check above, the first purchase must come at exactly the second level,
      // and later ones after two or three.
      EXPECT_LT(levelsWaited, unbought.size() == offered ? 2 : 3);
    }
  }
  EXPECT_LT(unbought.size(), offered / 4);
}

}  // namespace
