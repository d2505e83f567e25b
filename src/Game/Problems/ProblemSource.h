#pragma once

#include <utility>
#include <vector>

#include "Game/Problems/MultiplicationProblem.h"

namespace Corvel::Multiplication {

class PlayerStatistics;

/// The problems of one run of an action, and the listener to the first answer to each. The list keeps its
/// length, but its entries may be replaced while it is played.
class ProblemSource {
 public:
  virtual ~ProblemSource() = default;

  const std::vector<MultiplicationProblem>& Problems() const { return problems_; }

  virtual void OnProblemResolvedCorrectly(const MultiplicationProblem& problem) = 0;
  virtual void OnProblemResolvedIncorrectly(const MultiplicationProblem& problem) = 0;

 protected:
  explicit ProblemSource(std::vector<MultiplicationProblem> problems) : problems_(std::move(problems)) {}

  std::vector<MultiplicationProblem> problems_;
};

/// Records the answers, and asks a missed problem again after one other. Answers to that copy do not count.
class UpdateStatisticsProblemSource final : public ProblemSource {
 public:
  UpdateStatisticsProblemSource(PlayerStatistics& statistics, std::vector<MultiplicationProblem> problems)
      : ProblemSource(std::move(problems)), statistics_(statistics) {}

  void OnProblemResolvedCorrectly(const MultiplicationProblem& problem) override;
  void OnProblemResolvedIncorrectly(const MultiplicationProblem& problem) override;

 private:
  void ReplaceProblemAfterOneProblemWith(const MultiplicationProblem& problem);

  PlayerStatistics& statistics_;
};

/// Only hands out its problems.
class DonotUpdateStatisticsProblemSource final : public ProblemSource {
 public:
  explicit DonotUpdateStatisticsProblemSource(std::vector<MultiplicationProblem> problems)
      : ProblemSource(std::move(problems)) {}

  void OnProblemResolvedCorrectly(const MultiplicationProblem&) override {}
  void OnProblemResolvedIncorrectly(const MultiplicationProblem&) override {}
};

}  // namespace Corvel::Multiplication
