#pragma once

#include <string>
#include <vector>

#include "Game/Namespaces.h"
#include "Game/Problems/Fact.h"

namespace Corvel::Multiplication {

/// A problem as a level file writes it: "3x4", or "3x4!" to keep its place at the head of the list.
struct PredefinedProblem : Fact {
  bool required = false;
  bool fixedPosition = false;

  /// Throws for any other text, and for a factor outside the tables.
  static PredefinedProblem Parse(std::string value, bool required);
  static std::vector<PredefinedProblem> ParseFrom(const std::vector<std::string>& problems, bool required);
  std::string ToString() const;
};

}  // namespace Corvel::Multiplication
