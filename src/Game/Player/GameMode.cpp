/*
 * Maps a mode to the prefix of its stored keys, empty for x12 and the mode's own name otherwise,
 * and throws for a value outside the enum.
 */
#include "Game/Player/GameMode.h"

#include <stdexcept>

#include <fmt/core.h>

namespace Corvel::Multiplication {

std::string SettingsPrefixKeyName(GameMode mode) {
  switch (mode) {
    case GameMode::x12:
      return {};
    case GameMode::x10:
    case GameMode::Custom:
      return NameOf(mode);
  }
  throw std::invalid_argument(
      fmt::format("The problems generator '{0}' is unsupported", static_cast<int>(mode)));
}

}  // namespace Corvel::Multiplication
