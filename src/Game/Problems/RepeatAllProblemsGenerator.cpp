#include <algorithm>
#include <functional>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Player/GameMode.h"
#include "Game/Player/GameState.h"
#include "Game/Player/PlayerStatistics.h"
#include "Game/Problems/ProblemsGenerators.h"
#include "Game/Problems/RandomPicks.h"

namespace Corvel::Multiplication {
namespace {

using Item = AnswerHistoryItem;
using Items = std::vector<const Item*>;

Items First(std::size_t count, Items items) {
  items.resize(std::min(count, items.size()));
  return items;
}

Items RandomFew(std::size_t count, Items items) {
  return First(count, Shuffle(std::move(items)));
}

Items Without(bool (Item::*unwanted)() const, Items items) {
  std::erase_if(items, std::mem_fn(unwanted));
  return items;
}

/// Ties keep the order of the history, which is that of the items' addresses.
template <class Key, class Order = std::ranges::less>
Items OrderedBy(Key key, Items items, Order order = {}) {
  std::ranges::sort(items, [&](const Item* a, const Item* b) {
    return (a->*key)() == (b->*key)() ? a < b : order((a->*key)(), (b->*key)());
  });
  return items;
}

/// The studied facts of the tables. With none studied, all that the mode has: a review is never empty.
Items PoolOf(const std::vector<int>& tables, const PlayerStatistics& statistics) {
  const auto isReviewed = [&tables](int factor) { return std::ranges::find(tables, factor) != tables.end(); };
  const int largestFactor = LargestFactorOf(GameState::Mode().Value());
  Items studied;
  Items ofMode;
  for (const Item& item : statistics.History()) {
    if (!isReviewed(item.Multiplier1()) && !isReviewed(item.Multiplier2())) continue;
    if (item.StudiedProblem()) studied.push_back(&item);
    if (std::max(item.Multiplier1(), item.Multiplier2()) <= largestFactor) ofMode.push_back(&item);
  }
  return studied.empty() ? ofMode : studied;
}

Items Choose(Items pool, bool withoutEasyMultipliers) {
  Items chosen;
  const auto take = [&](const Items& items) {
    for (const Item* item : items) {
      chosen.push_back(item);
      std::erase(pool, item);
    }
  };
  take(RandomFew(2, Without(&Item::LastAnswerWasCorrect, pool)));
  take(RandomFew(2, pool));
  if (withoutEasyMultipliers) pool = Without(&Item::HasEasyMultiplier, pool);
  take(RandomFew(1, First(10, OrderedBy(&Item::ErrorPercentage, pool, std::ranges::greater()))));
  take(RandomFew(2, First(5, OrderedBy(&Item::NumberOfCorrectAnswersInRow, pool))));
  take(First(1, OrderedBy(&Item::LastAnswerDate, pool)));
  take(First(3, OrderedBy(&Item::NumberOfCorrectAnswers, pool)));
  return chosen;
}

}  // namespace

std::vector<MultiplicationProblem> RepeatAllProblemsGenerator::Generate(const ActionConfiguration& action,
                                                                        const PlayerStatistics& statistics) {
  const Items chosen = Choose(PoolOf(action.repeatAllMultipliers, statistics), action.withoutEasyMultipliers);
  std::vector<MultiplicationProblem> problems;
  for (const Item* item : RandomFew(NumberOfProblemsToGenerate(action.inputType), chosen)) {
    problems.emplace_back(item->Multiplier1(), item->Multiplier2(), action.inputType);
  }
  return problems;
}

}  // namespace Corvel::Multiplication
