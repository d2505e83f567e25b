/*
 * Shuffles lists and draws single items, either leaving them in place or taking them out. The
 * single draws follow the current randomizer, so a RandomizerContext can steer them.
 */
#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "Game/Problems/Randomizer.h"

namespace Corvel::Multiplication {

/// Draws from the engine, whichever randomizer is current.
template <class T>
std::vector<T> Shuffle(std::vector<T> list) {
  const int count = static_cast<int>(list.size());
  // Position i swaps with itself or a later one, so places already filled stay as they are.
  for (int i = 0; i < count; ++i) std::swap(list[i], list[Randomizer::Default().Range(i, count)]);
  return list;
}

template <class T>
int RandomIndexOf(const std::vector<T>& source) {
  if (source.empty()) throw std::out_of_range("Can't get random item from empty source");
  return Randomizer::Current().Range(static_cast<int>(source.size()));
}

template <class T>
T TakeRandomItem(const std::vector<T>& source) {
  return source[RandomIndexOf(source)];
}

template <class T>
T TakeAndRemoveRandomItem(std::vector<T>& source) {
  // A sole item is taken without using up a draw. An empty list throws in RandomIndexOf.
  const auto position = source.begin() + (source.size() == 1 ? 0 : RandomIndexOf(source));
  T item = std::move(*position);
  source.erase(position);
  return item;
}

}  // namespace Corvel::Multiplication
