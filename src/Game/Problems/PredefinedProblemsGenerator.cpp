/*
 * Sorts an action's predefined problems into fixed, movable and optional ones, fills up the
 * movable group from the shuffled optional one, and puts the fixed ones in front in their written
 * order.
 */
#include "Game/Problems/ProblemsGenerators.h"
#include "Game/Problems/RandomPicks.h"

namespace Corvel::Multiplication {

std::vector<MultiplicationProblem> PredefinedProblemsGenerator::Generate() const {
  std::vector<MultiplicationProblem> fixed;
  std::vector<MultiplicationProblem> movable;
  std::vector<MultiplicationProblem> optional;
  for (const PredefinedProblem& problem : action_.predefinedProblems) {
    // The mark for a fixed place counts only on a required problem.
    auto& group = !problem.required ? optional : problem.fixedPosition ? fixed : movable;
    group.emplace_back(problem.multiplier1, problem.multiplier2, action_.inputType,
                       problem.required ? ProblemSourceType::Required : ProblemSourceType::Generic);
  }

  for (const MultiplicationProblem& problem : Shuffle(optional)) {
    // Limits only the optional problems: with 12 required and 10 wanted, all 12 stay.
    if (std::ssize(fixed) + std::ssize(movable) >= NumberOfProblemsToGenerate(action_.inputType)) break;
    movable.push_back(problem.SwipeMultipliersRandomly());
  }

  movable = Shuffle(movable);
  // Comes after the shuffle, which would otherwise move the fixed problems.
  movable.insert(movable.begin(), fixed.begin(), fixed.end());
  return movable;
}

}  // namespace Corvel::Multiplication
