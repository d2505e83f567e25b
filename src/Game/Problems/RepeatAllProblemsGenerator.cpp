/*
 * Draws a review in three steps: it gathers a pool of facts from the answer history, picks from
 * the pool in rounds with different criteria, and shuffles the picks down to the number wanted.
 * Until the last step it passes pointers to history items around, not copies.
 */
#include <algorithm>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Player/AnswerHistoryItemExtensions.h"
#include "Game/Player/GameMode.h"
#include "Game/Player/GameState.h"
#include "Game/Player/PlayerStatistics.h"
#include "Game/Problems/ProblemsGenerators.h"
#include "Game/Problems/RandomPicks.h"

namespace Corvel::Multiplication {
namespace {

using namespace AnswerHistoryItemExtensions;
using Item = AnswerHistoryItem;

// The minimum stops resize from padding a short list with null pointers.
Items First(std::size_t count, Items items) {
  items.resize(std::min(count, items.size()));
  return items;
}

Items RandomFew(std::size_t count, Items items) {
  return First(count, Shuffle(std::move(items)));
}

/// The studied facts of the tables. With none studied, all that the mode has: a review is never empty.
Items PoolOf(const std::vector<int>& tables, const PlayerStatistics& statistics) {
  const auto isReviewed = [&tables](int factor) { return std::ranges::find(tables, factor) != tables.end(); };
  const int largestFactor = LargestFactorOf(GameState::Mode().Value());
  Items studied;
  Items ofMode;
  for (const Item& item : statistics.History()) {
    // One reviewed factor is enough: table 7 brings in both 3 × 7 and 7 × 3.
    if (!isReviewed(item.Multiplier1()) && !isReviewed(item.Multiplier2())) continue;
    if (item.StudiedProblem()) studied.push_back(&item);
    if (std::max(item.Multiplier1(), item.Multiplier2()) <= largestFactor) ofMode.push_back(&item);
  }
  return studied.empty() ? ofMode : studied;
}

// Each pick leaves the pool, so no fact is chosen twice and a later round sees only what is left.
// The rounds give at most 2 + 2 + 1 + 2 + 1 + 3 = 11 facts, fewer from a small pool.
Items Choose(Items pool, bool withoutEasyMultipliers) {
  Items chosen;
  const auto take = [&](const Items& items) {
    for (const Item* item : items) {
      chosen.push_back(item);
      std::erase(pool, item);
    }
  };
  take(RandomFew(2, WithIncorrectLastAnswer(pool)));
  take(RandomFew(2, pool));
  // Applies from here on, so the two rounds above may still pick facts that this drops.
  if (withoutEasyMultipliers) pool = WithoutEasyMultipliers(pool);
  // Drawing from the first ten, not taking the very first, lets repeated reviews differ.
  take(RandomFew(1, First(10, OrderByErrorPercentage(pool))));
  take(RandomFew(2, First(5, OrderByNumberOfCorrectAnswersInRow(pool))));
  take(First(1, OrderBy(&Item::LastAnswerDate, pool)));
  take(First(3, OrderBy(&Item::NumberOfCorrectAnswers, pool)));
  return chosen;
}

}  // namespace

std::vector<MultiplicationProblem> RepeatAllProblemsGenerator::Generate() const {
  const Items chosen =
      Choose(PoolOf(action_.repeatAllMultipliers, statistics_), action_.withoutEasyMultipliers);
  std::vector<MultiplicationProblem> problems;
  // If fewer are wanted than were chosen, chance decides which round's picks fall away.
  for (const Item* item : RandomFew(NumberOfProblemsToGenerate(action_.inputType), chosen)) {
    problems.emplace_back(item->Multiplier1(), item->Multiplier2(), action_.inputType);
  }
  return problems;
}

}  // namespace Corvel::Multiplication
