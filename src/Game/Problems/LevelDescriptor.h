#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// The identity of a level, written "2.6". Both ids count from 1, and levels compare in playing order.
struct LevelDescriptor {
  int sectionId = 1;
  int levelId = 1;

  static LevelDescriptor Parse(std::string_view value);
  std::string ToString() const;

  /// The level's code: 206 for 2.6.
  int AsSingleDigitNumber() const { return sectionId * 100 + levelId; }

  auto operator<=>(const LevelDescriptor&) const = default;
};

}  // namespace Corvel::Multiplication
