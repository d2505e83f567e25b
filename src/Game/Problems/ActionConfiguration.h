#pragma once

#include <vector>

#include "Engine/Core/Json.h"
#include "Game/Problems/MultiplicationProblem.h"
#include "Game/Problems/PredefinedProblem.h"

namespace Corvel::Multiplication {

class PlayerStatistics;

enum class ActionType { Predefined, RepeatAll };

/// One action of a level file: either problems written out, or a review of whole tables.
struct ActionConfiguration {
  InputType inputType = InputType::Choice;
  /// The required ones first.
  std::vector<PredefinedProblem> predefinedProblems;
  std::vector<int> repeatAllMultipliers;
  bool withoutEasyMultipliers = false;

  static ActionConfiguration FromJson(const Json& json);

  ActionType Type() const {
    return repeatAllMultipliers.empty() ? ActionType::Predefined : ActionType::RepeatAll;
  }
  std::vector<MultiplicationProblem> GetProblems(const PlayerStatistics& statistics) const;
};

/// The same action in the custom mode, which takes nothing from it but the way of answering.
struct CustomModeActionConfiguration {
  InputType inputType = InputType::Choice;

  static CustomModeActionConfiguration FromJson(const Json& json);

  std::vector<MultiplicationProblem> GetProblems(const PlayerStatistics& statistics) const;
};

}  // namespace Corvel::Multiplication
