#pragma once

#include <set>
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

/// A generator with a table of likely mistakes. Each rule gives a number that is not yet among `options`.
class TableOptionsGenerator : public IChoiceOptionsGenerator {
 public:
  std::vector<int> Generate(const MultiplicationProblem& problem) const final;

 protected:
  using Options = std::set<int>;

  static int GenerateOption1(const MultiplicationProblem& problem) { return problem.CorrectAnswer(); }
  /// One from the table.
  int GenerateOption2(const MultiplicationProblem& problem, const Options& options) const;
  /// The answer off by one to five.
  static int GenerateOption3(const MultiplicationProblem& problem, const Options& options);
  /// The answer's two digits reversed, or else any number up to 100.
  static int GenerateOption4(const MultiplicationProblem& problem, const Options& options);

 private:
  virtual std::vector<int> Candidates(int a, int b) const = 0;

  virtual int ThirdOption(const MultiplicationProblem& problem, const Options& options) const {
    return GenerateOption2(problem, options);
  }
};

/// A neighbour in the multiplication table, and a near miss.
class ChoiceOptionsGenerator final : public TableOptionsGenerator {
  std::vector<int> Candidates(int a, int b) const override {
    return {(a + 1) * b, (a - 1) * b, a * (b - 1), a * (b + 1)};
  }

  int ThirdOption(const MultiplicationProblem& problem, const Options& options) const override {
    return GenerateOption3(problem, options);
  }
};

/// Two numbers around the sum, also for a subtraction.
class ChoiceOptionsAdditionGenerator final : public TableOptionsGenerator {
  std::vector<int> Candidates(int a, int b) const override {
    const int sum = a + b;
    return {sum + 10, sum - 10, sum + 20, sum - 20, sum + 15, sum - 15, sum + 1, sum - 1};
  }
};

/// Two numbers around the quotient.
class ChoiceOptionDivisionGenerator final : public TableOptionsGenerator {
  std::vector<int> Candidates(int a, int b) const override {
    const int quotient = a / b;
    return {quotient + 1, quotient - 1, quotient + 2, quotient - 2};
  }
};

/// 1, the second factor and small numbers, since a product of 0 has no telling neighbours.
class ChoiceOptionsWithZeroMultiplierGenerator final : public IChoiceOptionsGenerator {
 public:
  std::vector<int> Generate(const MultiplicationProblem& problem) const override;
};

const IChoiceOptionsGenerator& GetOptionsGeneratorFor(const MultiplicationProblem& problem);

}  // namespace Corvel::Multiplication
