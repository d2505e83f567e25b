/*
 * Turns an action of a level file into settings, and those into a list of problems. FromJson reads
 * the way of answering and the problems; GetProblems then hands the whole action to the generator
 * that Type selects, while the custom mode goes straight to its own.
 */
#include "Game/Problems/ActionConfiguration.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Game/Problems/ProblemsGenerators.h"

namespace Corvel::Multiplication {
namespace {

/// A member's name or number. An action that gives none is answered on the keypad.
InputType InputTypeOf(const Json& action) {
  const std::string text = action.value("inputType", "-1");
  if (const auto named = EnumNamed<InputType>(text)) return *named;
  if (text == "0") return InputType::Choice;
  // A missing "inputType" arrives as "-1" and so gives Input, although the struct's own default is
  // Choice.
  if (text == "1" || text == "-1") return InputType::Input;
  throw std::invalid_argument("'" + text + "' is not an input type");
}

}  // namespace

ActionConfiguration ActionConfiguration::FromJson(const Json& json) {
  const std::vector<std::string> none;
  auto problems = PredefinedProblem::ParseFrom(json.value("requiredProblems", none), true);
  const auto optional = PredefinedProblem::ParseFrom(json.value("problems", none), false);
  problems.insert(problems.end(), optional.begin(), optional.end());
  return {InputTypeOf(json), std::move(problems), json.value("repeatAll", std::vector<int>()),
          json.value("withoutEasyMultipliers", 0) != 0};
}

std::vector<MultiplicationProblem> ActionConfiguration::GetProblems(
    const PlayerStatistics& statistics) const {
  // A single table in `repeatAll` is enough to choose the review, even when problems are written
  // out as well.
  if (Type() == ActionType::RepeatAll) return RepeatAllProblemsGenerator(*this, statistics).Generate();
  return PredefinedProblemsGenerator(*this).Generate();
}

CustomModeActionConfiguration CustomModeActionConfiguration::FromJson(const Json& json) {
  return {InputTypeOf(json)};
}

std::vector<MultiplicationProblem> CustomModeActionConfiguration::GetProblems(const PlayerStatistics&) const {
  return CustomModeProblemsGenerator(*this).Generate();
}

}  // namespace Corvel::Multiplication
