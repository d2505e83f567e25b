#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <unordered_set>

namespace Corvel::Infrastructure::EnumerableExtensions {

inline constexpr auto ForEach = std::ranges::for_each;
inline constexpr auto IsEmpty = std::ranges::empty;

/// The first item with the smallest key. A key may be a `std::optional`, and an empty one loses to any other.
template <class Range, class Selector>
std::ranges::range_value_t<Range> MinBy(const Range& source, Selector selector) {
  if (IsEmpty(source)) throw std::invalid_argument("Sequence contains no elements");
  const auto replaces = [](const auto& next, const auto& least) { return !least || (next && next < least); };
  auto minimum = std::ranges::begin(source);
  const auto keyOf = [&](auto item) { return std::optional(std::invoke(selector, *item)); };
  for (auto item = std::next(minimum); item != std::ranges::end(source); ++item) {
    if (replaces(keyOf(item), keyOf(minimum))) minimum = item;
  }
  return *minimum;
}

/// Items that `comparer` takes for equal must have the same hash.
template <class Range, class Item = std::ranges::range_value_t<Range>, class Comparer = std::equal_to<Item>,
          class Hash = std::hash<Item>>
std::unordered_set<Item, Hash, Comparer> ToHashSet(const Range& source, Comparer comparer = {},
                                                   Hash hash = {}) {
  return {std::ranges::begin(source), std::ranges::end(source), 0, hash, comparer};
}

}  // namespace Corvel::Infrastructure::EnumerableExtensions
