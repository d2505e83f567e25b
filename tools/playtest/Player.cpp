/*
 * Watches the game and acts when the awaited thing shows. WaitUntil carries the other waits: it
 * tests a condition, lets a glance of game time pass and tests again until its patience is over.
 * The member game must hold a driver before anything here is called.
 */
#include "playtest/Player.h"

namespace Playtest {
namespace {

/// Long enough for whatever pops or slides in to come to rest.
constexpr float SettleTime = 0.5F;

}  // namespace

void Player::WaitUntil(const std::string& what, const std::function<bool()>& condition, float patience) {
  // Patience is counted in game time, so a slow machine does not use it up sooner. The condition
  // is tested before the deadline, and so gets a last chance once that is reached.
  for (const double deadline = game->SecondsPlayed() + patience; !condition();) {
    if (game->SecondsPlayed() >= deadline) {
      std::string seen;
      for (const auto& target : game->Look().targets) seen += " " + target.name;
      throw std::runtime_error("Waited in vain for " + what + " in " + game->Scene() + ". Targets:" + seen);
    }
    game->Wait(GlanceTime);
  }
}

void Player::WaitForScene(const std::string& name) {
  WaitUntil(name, [&] { return game->Scene() == name; });
}

void Player::Press(const std::string& name) {
  WaitUntil(name, [&] { return CanTap(name); });
  game->Wait(SettleTime);
  // Tap looks the target up again by name, so it hits the place where the target has come to rest
  // and not where it was first seen.
  game->Tap(name);
}

void Player::GoToMap() {
  // A condition that also acts: each test taps whichever of these buttons can be reached. CanTap
  // looks afresh every time, since the tap before may have changed the screen.
  const auto goOn = [&] {
    if (game->Scene() == "map") return true;
    for (const char* name : {"OkButton", "StartButton", "ProceedButton", "TouchTarget"}) {
      if (CanTap(name)) game->Tap(name);
    }
    return false;
  };
  // Many screens may lie on the way, hence 90 seconds instead of the usual 30.
  WaitUntil("the map", goOn, 90);
}

std::optional<std::string> Player::Read(const std::string& name) const {
  const Sight sight = game->Look();
  const SeenText* seen = sight.Text(name);
  return seen != nullptr ? std::optional(seen->text) : std::nullopt;
}

std::vector<Engine::TextMap> Player::Events(const std::string& name) const {
  std::vector<Engine::TextMap> found;
  for (const auto& event : game->happenings.events) {
    if (event.name == name) found.push_back(event.properties);
  }
  return found;
}

}  // namespace Playtest
