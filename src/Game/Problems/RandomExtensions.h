#pragma once

#include <functional>
#include <set>
#include <vector>

#include "Game/Problems/RandomPicks.h"

namespace Corvel::Multiplication::RandomExtensions {

/// From `from` up to but excluding `max`. The exceptions must leave at least one value.
inline int RangeWithExceptions(int from, int max, const std::set<int>& exceptions) {
  while (true) {
    const int value = Randomizer::Current().Range(from, max);
    if (!exceptions.contains(value)) return value;
  }
}

inline int RandomMinusFactor() {
  return TakeRandomItem<int>({-1, +1});
}

template <class Result>
Result ExecuteRandom(const std::vector<std::function<Result()>>& functions) {
  return TakeRandomItem(functions)();
}

}  // namespace Corvel::Multiplication::RandomExtensions
