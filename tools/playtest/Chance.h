/*
 * Picks an element by a random index; at() throws if that index lies outside the list.
 */
#pragma once

#include <vector>

#include "Engine/Services/Random.h"

namespace Playtest {

template <class T>
T AnyOf(Engine::Random& chance, const std::vector<T>& choices) {
  return choices.at(static_cast<std::size_t>(chance.Range(0, static_cast<int>(choices.size()))));
}

}  // namespace Playtest
