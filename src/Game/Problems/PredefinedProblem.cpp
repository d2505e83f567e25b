/*
 * Turns the problem texts of a level file into checked factors and two flags, one passed in by the
 * caller and one read from the trailing mark. "3x4!" gives the factors 3 and 4 with fixedPosition
 * set.
 */
#include "Game/Problems/PredefinedProblem.h"

#include <stdexcept>

#include <fmt/core.h>

#include "Engine/Text/Pattern.h"

namespace Corvel::Multiplication {

PredefinedProblem PredefinedProblem::Parse(std::string value, bool required) {
  static const Pattern pattern("(?<multiplier1>[0-9]+)x(?<multiplier2>[0-9]+)(?<fixedPosition>!)?");
  // The pattern has no room for spaces, so "3 x 4 !" must become "3x4!" first.
  std::erase(value, ' ');
  const auto groups = pattern.FirstMatch(value, {"multiplier1", "multiplier2", "fixedPosition"});
  if (!groups) throw std::invalid_argument(fmt::format("'{}' is not a problem", value));

  const Fact fact{std::stoi(groups->at(0)), std::stoi(groups->at(1))};
  if (!IsFactor(fact.multiplier1) || !IsFactor(fact.multiplier2)) {
    throw std::out_of_range(fmt::format("'{}' is not in the tables", value));
  }
  return {fact, required, !groups->at(2).empty()};
}

// Keeps the order of the texts. A single bad one throws, and no list is returned.
std::vector<PredefinedProblem> PredefinedProblem::ParseFrom(const std::vector<std::string>& problems,
                                                            bool required) {
  std::vector<PredefinedProblem> parsed;
  for (const std::string& text : problems) parsed.push_back(Parse(text, required));
  return parsed;
}

std::string PredefinedProblem::ToString() const {
  return fmt::format("{0}x{1}", multiplier1, multiplier2);
}

}  // namespace Corvel::Multiplication
