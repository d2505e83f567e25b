#pragma once

#include <compare>

namespace Corvel::Multiplication {

/// The tables run from 0 to this.
inline constexpr int LargestFactor = 12;

constexpr bool IsFactor(int number) {
  return number >= 0 && number <= LargestFactor;
}

/// An entry of the multiplication tables. 3 × 4 and 4 × 3 are different facts.
struct Fact {
  int multiplier1 = 0;
  int multiplier2 = 0;

  int Product() const { return multiplier1 * multiplier2; }
  auto operator<=>(const Fact&) const = default;
};

}  // namespace Corvel::Multiplication
