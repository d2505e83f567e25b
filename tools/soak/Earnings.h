#pragma once

#include <string>

namespace Soak {

/// What a child has earned, counted so that ordinary play only ever adds to it. It is read from the running
/// game's memory, so it does not depend on the saving that it is there to check.
struct Earnings {
  int answers = 0;
  /// Those that were spent included.
  int coins = 0;
  int purchases = 0;
  int finds = 0;
  int levelCode = 0;

  static Earnings Now();

  bool Includes(const Earnings& earlier) const;
  std::string ToString() const;
};

}  // namespace Soak
