/*
 * Keeps entries in a plain vector and searches it from the front, which preserves their order but
 * makes each lookup linear.
 */
#include "Engine/Core/TextMap.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace Engine {

// Goes through `Add`, so a key listed twice throws.
TextMap::TextMap(std::initializer_list<value_type> entries) {
  for (const auto& [key, value] : entries) Add(key, value);
}

void TextMap::Add(std::string key, std::string value) {
  if (Contains(key)) throw std::invalid_argument(fmt::format("The key '{}' has already been added.", key));
  entries_.emplace_back(std::move(key), std::move(value));
}

bool TextMap::Contains(std::string_view key) const {
  return std::ranges::find(entries_, key, &value_type::first) != end();
}

// The reference may dangle after the next `Add`, which can move the entries.
const std::string& TextMap::At(std::string_view key) const {
  const auto found = std::ranges::find(entries_, key, &value_type::first);
  if (found == end()) throw std::out_of_range(fmt::format("There is no key '{}'.", key));
  return found->second;
}

std::string TextMap::DumpToString() const {
  std::string text;
  for (const auto& [key, value] : entries_) {
    // Only the first entry finds `text` empty, as each one adds at least its colon.
    text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", key, value);
  }
  return text;
}

}  // namespace Engine
