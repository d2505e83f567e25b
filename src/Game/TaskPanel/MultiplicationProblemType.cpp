/*
 * Picks the trick for a fact from its sorted factors, so 4 × 11 and 11 × 4 match alike.
 */
#include "Game/TaskPanel/MultiplicationProblemType.h"

#include <algorithm>

namespace Corvel::Multiplication {

MultiplicationProblemType MultiplicationProblemTypeHelper::GetMultiplicationProblemType(
    const MultiplicationProblem& problem) {
  using enum MultiplicationProblemType;
  const auto [smaller, larger] = std::minmax({problem.Multiplier1(), problem.Multiplier2()});
  if (smaller == 0) return ZERO;
  if (smaller == 1) return ONE;
  if (smaller == 10 || larger == 10) return TEN;
  // 10 × 11 was already taken as TEN, and 11 × 11 falls through to DEFAULT.
  if (larger == 11 && smaller < 10) return ELEVEN;
  return DEFAULT;
}

}  // namespace Corvel::Multiplication
