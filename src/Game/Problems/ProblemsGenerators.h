#pragma once

#include <vector>

#include "Game/Problems/ActionConfiguration.h"

// The three ways to draw the problems of an action. Every call draws a new list.

namespace Corvel::Multiplication {

namespace PredefinedProblemsGenerator {
/// Every required problem as written, filled up with optional ones that may be turned round.
std::vector<MultiplicationProblem> Generate(const ActionConfiguration& action);
}  // namespace PredefinedProblemsGenerator

namespace RepeatAllProblemsGenerator {
/// A review of the action's tables that favours the facts answered wrongly, seldom or long ago.
std::vector<MultiplicationProblem> Generate(const ActionConfiguration& action,
                                            const PlayerStatistics& statistics);
}  // namespace RepeatAllProblemsGenerator

namespace CustomModeProblemsGenerator {
/// Random products of the factors that a parent chose.
std::vector<MultiplicationProblem> Generate(const CustomModeActionConfiguration& action);
}  // namespace CustomModeProblemsGenerator

}  // namespace Corvel::Multiplication
