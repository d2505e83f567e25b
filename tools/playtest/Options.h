#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Engine/Core/Math.h"

namespace Playtest {

struct Options {
  /// The folder of the game's files; a temporary one when empty.
  std::string data;
  /// The folder of the shipped files; the game's own when empty. It must hold every file on the build's list.
  std::string assets;
  std::uint32_t seed = 1;
  Engine::Vec2 size{1280, 720};
  /// A slow device shows fewer and longer frames: each lasts as long as this many usual ones.
  int slowness = 1;
  /// The device's language.
  std::string language = "en";
  /// The active level to store before the game starts, as "2.6"; the stored one when empty.
  std::string level;
  bool offline = false;
  /// Build settings to override.
  std::map<std::string, std::string> settings;
};

}  // namespace Playtest
