#pragma once

#include <functional>
#include <optional>
#include <string>

#include "playtest/Driver.h"

namespace Playtest {

/// Someone in front of the game, who watches it and taps. A wait that runs out of patience throws, saying
/// what could be seen.
class Player {
 public:
  static constexpr float GlanceTime = 0.1F;

  void WaitUntil(const std::string& what, const std::function<bool()>& condition, float patience = 30);
  void WaitForScene(const std::string& name);
  /// Waits until the target can be tapped and has come to rest, and taps it.
  void Press(const std::string& name);

  /// From the launch to the map, through whatever a first start asks and shows. The mode stays as preset.
  void GoToMap();

  bool CanTap(const std::string& name) const { return game->Look().Target(name) != nullptr; }
  /// The text of that name, or nothing when none can be seen.
  std::optional<std::string> Read(const std::string& name) const;
  /// The properties of each event of that name since the launch.
  std::vector<Engine::TextMap> Events(const std::string& name) const;

  std::optional<Driver> game;
};

}  // namespace Playtest
