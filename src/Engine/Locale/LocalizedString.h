#pragma once

#include <string>
#include <vector>

namespace Engine {

/// A text that the player reads, named by its key in the locales' files.
struct LocalizedString {
  std::string key;
  /// What stands for {0}, {1} and so on.
  std::vector<std::string> arguments;

  /// The text in the selected locale, or else in English.
  std::string Get() const;
  bool operator==(const LocalizedString&) const = default;
};

}  // namespace Engine
