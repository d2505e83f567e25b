/*
 * Works out a problem's answer from its operands and sign, and gives its text, its random turn and
 * its equality. The answer is computed afresh in 64 bits on each call and narrowed only after a
 * range check, so a large one throws instead of wrapping.
 */
#include "Game/Problems/MultiplicationProblem.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "Game/Problems/RandomExtensions.h"

namespace Corvel::Multiplication {
namespace {

// No two int operands can overflow here, as their largest product is 2 to the power of 62.
std::int64_t Calculate(std::int64_t left, std::string_view sign, std::int64_t right) {
  if (sign == TimesSign) return left * right;
  if (sign == PlusSign) return left + right;
  if (sign == MinusSign) return left - right;
  if (sign != DivisionSign) throw std::logic_error("Not supported OperationSign");
  if (right == 0) throw std::domain_error("A problem cannot divide by zero");
  // Drops the remainder: 7 : 2 gives 3.
  return left / right;
}

}  // namespace

MultiplicationProblem::MultiplicationProblem(int multiplier1, int multiplier2,
                                             Multiplication::InputType inputType,
                                             ProblemSourceType sourceType, std::string_view operationSign)
    : multiplier1_(multiplier1),
      multiplier2_(multiplier2),
      inputType_(inputType),
      sourceType_(sourceType),
      operationSign_(operationSign) {}

int MultiplicationProblem::CorrectAnswer() const {
  const std::int64_t answer = Calculate(multiplier1_, operationSign_, multiplier2_);
  // 50000 × 50000 gives 2500000000, which is above 2147483647 and throws.
  if (!std::in_range<int>(answer)) throw std::overflow_error("The answer is too large: " + ToString());
  return static_cast<int>(answer);
}

MultiplicationProblem MultiplicationProblem::SwipeMultipliersRandomly() const {
  // The turned copy is a Generic multiplication, while the unturned one keeps its source type and
  // sign.
  return RandomExtensions::ExecuteRandom<MultiplicationProblem>(
      {[this] { return *this; }, [this] { return SwipeMultipliers(); }});
}

std::string MultiplicationProblem::ToString() const {
  return fmt::format("[{0} {1}]: {2} {3} {4}", NameOf(sourceType_), NameOf(inputType_), multiplier1_,
                     operationSign_, multiplier2_);
}

// Order counts, so 3 × 4 differs from 4 × 3. A QuickRepeat copy differs from its original by the
// source type.
bool MultiplicationProblem::operator==(const MultiplicationProblem& other) const {
  return multiplier1_ == other.multiplier1_ && multiplier2_ == other.multiplier2_ &&
         inputType_ == other.inputType_ && sourceType_ == other.sourceType_;
}

}  // namespace Corvel::Multiplication
