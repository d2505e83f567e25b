/*
 * Filters and sorts lists of pointers to history items, each function returning a list that can be
 * passed to the next. The items are not copied, so they must outlive the lists.
 */
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Game/Player/AnswerHistoryItem.h"

/// Selections from the answer history. Each keeps the order of its input wherever it does not sort.
namespace Corvel::Multiplication::AnswerHistoryItemExtensions {

using Items = std::vector<const AnswerHistoryItem*>;

inline Items WithIncorrectLastAnswer(Items items) {
  std::erase_if(items, std::mem_fn(&AnswerHistoryItem::LastAnswerWasCorrect));
  return items;
}

inline Items WithoutEasyMultipliers(Items items) {
  std::erase_if(items, std::mem_fn(&AnswerHistoryItem::HasEasyMultiplier));
  return items;
}

// A multimap keeps equal keys in the order of insertion, so ties stay in input order: rows of 3, 0
// and 3 come out as 0, the first 3, the second 3. Order sets the direction, ascending by default.
template <class Order = std::less<>, class Key>
Items OrderBy(Key (AnswerHistoryItem::*key)() const, const Items& items) {
  std::multimap<Key, const AnswerHistoryItem*, Order> byKey;
  for (const AnswerHistoryItem* item : items) byKey.emplace((item->*key)(), item);
  Items ordered;
  for (const auto& entry : byKey) ordered.push_back(entry.second);
  return ordered;
}

/// Highest first.
inline Items OrderByErrorPercentage(const Items& items) {
  return OrderBy<std::greater<>>(&AnswerHistoryItem::ErrorPercentage, items);
}

// Lowest first, so facts with a row of 0, as after an error, lead the list.
inline Items OrderByNumberOfCorrectAnswersInRow(const Items& items) {
  return OrderBy(&AnswerHistoryItem::NumberOfCorrectAnswersInRow, items);
}

}  // namespace Corvel::Multiplication::AnswerHistoryItemExtensions
