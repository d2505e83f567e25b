#pragma once

#include <string>

namespace Engine {

/// A language that the game ships, by its code: "en", "ar", "zh-Hans".
struct Locale {
  std::string code;

  bool IsRightToLeft() const { return code == "ar" || code == "he"; }
  bool operator==(const Locale&) const = default;
};

}  // namespace Engine
