/*
 * Finds a tip's text by its key, and throws for a missing or doubled key instead of guessing.
 */
#include "Game/Problems/ProblemTipsConfiguration.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace Corvel::Multiplication {

std::string ProblemTipsConfiguration::GetTipValue(int key) const {
  if (tips.empty() && key == -1) return {};
  // Also guarantees that the find below has a tip to point to.
  if (std::ranges::count(tips, key, &ProblemTipConfiguration::key) != 1) {
    throw std::out_of_range(fmt::format("There must be exactly one tip with the key {}", key));
  }
  return std::ranges::find(tips, key, &ProblemTipConfiguration::key)->GetLocalizedText();
}

}  // namespace Corvel::Multiplication
