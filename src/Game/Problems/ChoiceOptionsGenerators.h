#pragma once

#include <vector>

#include "Game/Problems/MultiplicationProblem.h"

namespace Corvel::Multiplication {

/// Makes what the child chooses from: the right answer and three mistakes that are easy to make.
class IChoiceOptionsGenerator {
 public:
  virtual ~IChoiceOptionsGenerator() = default;

  /// Four different numbers in random order.
  virtual std::vector<int> Generate(const MultiplicationProblem& problem) const = 0;
};

/// A neighbour in the table, a near miss and the answer's digits reversed.
class ChoiceOptionsGenerator final : public IChoiceOptionsGenerator {
 public:
  std::vector<int> Generate(const MultiplicationProblem& problem) const override;
};

/// 1, the second factor and small numbers, since a product of 0 has no telling neighbours.
class ChoiceOptionsWithZeroMultiplierGenerator final : public IChoiceOptionsGenerator {
 public:
  std::vector<int> Generate(const MultiplicationProblem& problem) const override;
};

/// Two numbers around the sum, also for a subtraction, and the answer's digits reversed.
class ChoiceOptionsAdditionGenerator final : public IChoiceOptionsGenerator {
 public:
  std::vector<int> Generate(const MultiplicationProblem& problem) const override;
};

/// Two numbers around the quotient and the answer's digits reversed.
class ChoiceOptionDivisionGenerator final : public IChoiceOptionsGenerator {
 public:
  std::vector<int> Generate(const MultiplicationProblem& problem) const override;
};

const IChoiceOptionsGenerator& GetOptionsGeneratorFor(const MultiplicationProblem& problem);

}  // namespace Corvel::Multiplication
