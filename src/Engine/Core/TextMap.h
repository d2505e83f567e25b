#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Texts by key, in the order in which they were added: the properties of an event, the headers of a request.
class TextMap final {
 public:
  using value_type = std::pair<std::string, std::string>;
  using const_iterator = std::vector<value_type>::const_iterator;

  TextMap() = default;
  TextMap(std::initializer_list<value_type> entries);

  /// Throws for a key that is already there.
  void Add(std::string key, std::string value);

  bool Contains(std::string_view key) const;
  /// Throws for a key that is not there.
  const std::string& At(std::string_view key) const;
  /// "key: value, key: value".
  std::string DumpToString() const;

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool operator==(const TextMap&) const = default;

 private:
  std::vector<value_type> entries_;
};

}  // namespace Engine
