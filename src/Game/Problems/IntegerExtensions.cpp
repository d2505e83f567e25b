/*
 * Computes whole-number powers by repeated squaring, and examines or swaps a number's decimal
 * digits by way of its text.
 */
#include "Game/Problems/IntegerExtensions.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace Corvel::Multiplication::IntegerExtensions {

int IntPower(int x, int pow) {
  std::uint32_t result = 1;
  // Halves the power while squaring the base: for 3 to the power 5, the result goes from 3 to 3 ×
  // 81 = 243. Unsigned arithmetic makes an overflow wrap.
  for (auto square = static_cast<std::uint32_t>(x); pow > 0; pow /= 2, square *= square) {
    if (pow % 2 == 1) result *= square;
  }
  return static_cast<int>(result);
}

int NumberOfDigits(int number) {
  return static_cast<int>(std::to_string(number).size()) - (number < 0 ? 1 : 0);
}

bool IsTwoDigitsNumber(int number) {
  return NumberOfDigits(number) == 2;
}

bool IsAllDigitsAreUnique(int number) {
  const std::string digits = std::to_string(number);
  return number <= 0 || std::set(digits.begin(), digits.end()).size() == digits.size();
}

// A zero that comes to the front is lost, so 120 gives 21. A result too large for int throws.
int SwapFirstWithLastDigits(int number) {
  std::string digits = std::to_string(number);
  std::swap(digits.front(), digits.back());
  return std::stoi(digits);
}

}  // namespace Corvel::Multiplication::IntegerExtensions
