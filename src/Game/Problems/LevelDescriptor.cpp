/*
 * Converts a level's identity between its dotted text and its pair of ids.
 */
#include "Game/Problems/LevelDescriptor.h"

#include <stdexcept>

#include <fmt/core.h>

#include "Engine/Text/Pattern.h"

namespace Corvel::Multiplication {

LevelDescriptor LevelDescriptor::Parse(std::string_view value) {
  static const Pattern pattern("(?<sectionId>[0-9]+).(?<levelId>[0-9]+)");
  const auto groups = pattern.FirstMatch(value, {"sectionId", "levelId"});
  if (!groups) throw std::invalid_argument(fmt::format("'{}' is not a level id", value));
  // Digits too many for an int make stoi throw std::out_of_range, not the std::invalid_argument
  // above.
  return {std::stoi(groups->at(0)), std::stoi(groups->at(1))};
}

std::string LevelDescriptor::ToString() const {
  return fmt::format("{0}.{1}", sectionId, levelId);
}

}  // namespace Corvel::Multiplication
