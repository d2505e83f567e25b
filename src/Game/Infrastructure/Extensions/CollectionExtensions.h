#pragma once

#include <algorithm>
#include <stdexcept>

#include "Game/Namespaces.h"

namespace Corvel::Infrastructure::DictionaryExtensions {

/// Calls `valueCreator` only for a key that is absent.
template <class Map, class Create>
auto& GetOrCreateCached(Map& source, const typename Map::key_type& key, Create valueCreator) {
  const auto found = source.find(key);
  return (found != source.end() ? found : source.emplace(key, valueCreator(key)).first)->second;
}

}  // namespace Corvel::Infrastructure::DictionaryExtensions

namespace Corvel::Infrastructure::HashSetExtensions {

template <class Set, class Items>
void AddRange(Set& set, const Items& items) {
  set.insert(std::begin(items), std::end(items));
}

}  // namespace Corvel::Infrastructure::HashSetExtensions

namespace Corvel::Infrastructure::LinkedListNodeExtensions {

/// An iterator to the first such item, in any kind of container.
template <class List, class Item>
auto FindOrThrow(List& list, const Item& itemToFind) {
  const auto found = std::find(list.begin(), list.end(), itemToFind);
  if (found == list.end()) throw std::invalid_argument("Collection doesn't contain specified item.");
  return found;
}

/// An iterator does not know the ends of its list, so these are told the list too.
template <class List>
bool HasNextNode(const List& list, typename List::const_iterator node) {
  return std::next(node) != list.end();
}

template <class List>
bool HasPreviousNode(const List& list, typename List::const_iterator node) {
  return node != list.begin();
}

}  // namespace Corvel::Infrastructure::LinkedListNodeExtensions
