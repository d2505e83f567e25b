#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "playtest/Driver.h"

/// Plays the whole game through the playtest driver. It fails if an error is logged that the test does not
/// clear, and a wait that runs out of patience throws, saying what could be seen.
class Journey : public testing::Test {
 protected:
  ~Journey() override;

  void Launch(Playtest::Options options = {});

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

  std::optional<Playtest::Driver> game;

 private:
  void Close();
};
