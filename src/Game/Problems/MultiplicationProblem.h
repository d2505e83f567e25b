#pragma once

#include <string>
#include <string_view>

#include "Game/Problems/InputType.h"

namespace Corvel::Multiplication {

/// `Required` problems are those that an action must ask. A `QuickRepeat` is the copy of a problem that was
/// just answered wrongly.
BOOST_DEFINE_ENUM_CLASS(ProblemSourceType, Generic, Required, QuickRepeat)

inline constexpr std::string_view TimesSign = "×";
inline constexpr std::string_view PlusSign = "+";
inline constexpr std::string_view MinusSign = "-";
inline constexpr std::string_view DivisionSign = ":";

/// One question put to the child: two operands, a sign, the way to answer it and where it came from.
class MultiplicationProblem final {
 public:
  MultiplicationProblem(int multiplier1, int multiplier2, Multiplication::InputType inputType,
                        ProblemSourceType sourceType = ProblemSourceType::Generic,
                        std::string_view operationSign = TimesSign);

  int Multiplier1() const { return multiplier1_; }
  int Multiplier2() const { return multiplier2_; }
  Multiplication::InputType InputType() const { return inputType_; }
  ProblemSourceType SourceType() const { return sourceType_; }
  const std::string& OperationSign() const { return operationSign_; }

  /// Throws for an unknown sign, a division by zero and an answer beyond 32 bits.
  int CorrectAnswer() const;
  bool IsCorrectAnswer(int answerToCheck) const { return answerToCheck == CorrectAnswer(); }

  /// The generic multiplication of the two operands the other way round.
  MultiplicationProblem SwipeMultipliers() const { return {multiplier2_, multiplier1_, inputType_}; }
  MultiplicationProblem SwipeMultipliersRandomly() const;

  std::string ToString() const;

  /// The sign takes no part.
  bool operator==(const MultiplicationProblem& other) const;

 private:
  int multiplier1_;
  int multiplier2_;
  Multiplication::InputType inputType_;
  ProblemSourceType sourceType_;
  std::string operationSign_;
};

}  // namespace Corvel::Multiplication
