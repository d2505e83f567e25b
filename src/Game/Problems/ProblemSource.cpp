/*
 * Passes answers on to the player's statistics and plants a QuickRepeat copy after a wrong one.
 * Both handlers ignore such copies, so a missed copy neither counts nor plants another.
 */
#include "Game/Problems/ProblemSource.h"

#include <algorithm>

#include "Game/Player/PlayerStatistics.h"

namespace Corvel::Multiplication {

void UpdateStatisticsProblemSource::OnProblemResolvedCorrectly(const MultiplicationProblem& problem) {
  if (problem.SourceType() == ProblemSourceType::QuickRepeat) return;
  statistics_.OnAnsweredCorrectly(problem.Multiplier1(), problem.Multiplier2());
}

void UpdateStatisticsProblemSource::OnProblemResolvedIncorrectly(const MultiplicationProblem& problem) {
  if (problem.SourceType() == ProblemSourceType::QuickRepeat) return;
  ReplaceProblemAfterOneProblemWith(problem);
  statistics_.OnAnsweredIncorrectly(problem.Multiplier1(), problem.Multiplier2());
}

void UpdateStatisticsProblemSource::ReplaceProblemAfterOneProblemWith(const MultiplicationProblem& problem) {
  // A miss at index 3 aims at index 5, with one problem between. A problem that is not in the list
  // gives an index past the end, and nothing is replaced.
  const auto index = std::ranges::find(problems_, problem) - problems_.begin() + 2;
  if (index >= std::ssize(problems_) || problems_[index].SourceType() == ProblemSourceType::Required) return;
  problems_[index] = {problem.Multiplier1(), problem.Multiplier2(), problem.InputType(),
                      ProblemSourceType::QuickRepeat, problem.OperationSign()};
}

}  // namespace Corvel::Multiplication
