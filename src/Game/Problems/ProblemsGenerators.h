#pragma once

#include <vector>

#include "Game/Problems/ActionConfiguration.h"

namespace Corvel::Multiplication {

/// A way to draw the problems of an action. A generator refers to what it is given, and must not outlive it.
class IProblemsGenerator {
 public:
  virtual ~IProblemsGenerator() = default;

  /// Every call draws a new list.
  virtual std::vector<MultiplicationProblem> Generate() const = 0;
};

/// Every required problem as written, filled up with optional ones that may be turned round.
class PredefinedProblemsGenerator final : public IProblemsGenerator {
 public:
  explicit PredefinedProblemsGenerator(const ActionConfiguration& action) : action_(action) {}

  std::vector<MultiplicationProblem> Generate() const override;

 private:
  const ActionConfiguration& action_;
};

/// A review of the action's tables that favours the facts answered wrongly, seldom or long ago.
class RepeatAllProblemsGenerator final : public IProblemsGenerator {
 public:
  RepeatAllProblemsGenerator(const ActionConfiguration& action, const PlayerStatistics& statistics)
      : action_(action), statistics_(statistics) {}

  std::vector<MultiplicationProblem> Generate() const override;

 private:
  const ActionConfiguration& action_;
  const PlayerStatistics& statistics_;
};

/// Random products of the factors that a parent chose.
class CustomModeProblemsGenerator final : public IProblemsGenerator {
 public:
  explicit CustomModeProblemsGenerator(const CustomModeActionConfiguration& action) : action_(action) {}

  std::vector<MultiplicationProblem> Generate() const override;

 private:
  const CustomModeActionConfiguration& action_;
};

}  // namespace Corvel::Multiplication
