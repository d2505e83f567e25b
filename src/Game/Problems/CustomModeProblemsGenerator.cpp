/*
 * Draws the problems of the custom mode from the two operand lists in the settings, as many as the
 * input type asks for, and avoids repeats where a few draws suffice.
 */
#include <algorithm>

#include "Game/Player/CustomModeState.h"
#include "Game/Player/GameState.h"
#include "Game/Problems/IntegerExtensions.h"
#include "Game/Problems/ProblemsGenerators.h"
#include "Game/Problems/RandomPicks.h"

namespace Corvel::Multiplication {
namespace {

/// A parent may choose fewer products than a list is long, so the last draw stands even as a duplicate.
constexpr int MostDraws = 4;

MultiplicationProblem DrawAvoiding(const std::vector<MultiplicationProblem>& taken, InputType inputType) {
  CustomModeState& settings = GameState::CustomModeSettings();
  for (int draw = 1;; ++draw) {
    const MultiplicationProblem problem{TakeRandomItem(settings.Operand1Values()),
                                        TakeRandomItem(settings.Operand2Values()), inputType};
    // With 2 and 5 as the only operands, each draw gives 2 × 5; the fourth is returned, where a
    // loop without a limit would not end.
    if (draw == MostDraws || std::ranges::find(taken, problem) == taken.end()) return problem;
  }
}

}  // namespace

std::vector<MultiplicationProblem> CustomModeProblemsGenerator::Generate() const {
  std::vector<MultiplicationProblem> problems;
  IntegerExtensions::Repeat(NumberOfProblemsToGenerate(action_.inputType),
                            [&] { problems.push_back(DrawAvoiding(problems, action_.inputType)); });
  // The flip waits until the list is full, so DrawAvoiding compares problems with their factors as
  // drawn.
  if (GameState::CustomModeSettings().SwipeOperands()) {
    for (MultiplicationProblem& problem : problems) problem = problem.SwipeMultipliersRandomly();
  }
  return problems;
}

}  // namespace Corvel::Multiplication
