#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A regular expression with named groups, which ignores case.
class Pattern final {
 public:
  explicit Pattern(std::string_view expression);
  ~Pattern();

  /// What the named groups hold in the first match anywhere in the text; empty for a group that took no part.
  std::optional<std::vector<std::string>> FirstMatch(std::string_view text,
                                                     std::initializer_list<const char*> groups) const;

 private:
  struct Compiled;
  std::unique_ptr<Compiled> compiled_;
};

}  // namespace Engine
