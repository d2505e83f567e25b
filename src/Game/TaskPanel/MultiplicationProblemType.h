#pragma once

#include "Game/Problems/MultiplicationProblem.h"

namespace Corvel::Multiplication {

/// The trick by which a fact is explained. Where several apply, the first one counts.
enum class MultiplicationProblemType { ZERO, ONE, TEN, ELEVEN, DEFAULT };

namespace MultiplicationProblemTypeHelper {

MultiplicationProblemType GetMultiplicationProblemType(const MultiplicationProblem& problem);

}  // namespace MultiplicationProblemTypeHelper

}  // namespace Corvel::Multiplication
