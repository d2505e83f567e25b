/*
 * Drives a running game by polling: WaitUntil looks at the screen, lets the game run for a tenth
 * of a second and looks again, and the other waiting helpers build on it. A game is closed before
 * the next launch and at destruction, and each closing checks that no logged errors are left.
 */
#include "Support/Journey.h"

namespace {

constexpr float GlanceTime = 0.1F;
/// A dialog listens only once it has slid in.
constexpr float SettleTime = 0.5F;

}  // namespace

Journey::~Journey() {
  Close();
}

void Journey::Launch(Playtest::Options options) {
  Close();
  game.emplace(std::move(options));
}

void Journey::WaitUntil(const std::string& what, const std::function<bool()>& condition, float patience) {
  // The condition is tested before patience, so one that already holds costs no time. A patience
  // of 0.25 allows looks at 0, 0.1, 0.2 and 0.3 seconds before it throws.
  for (; !condition(); patience -= GlanceTime) {
    if (patience <= 0) {
      std::string seen;
      for (const auto& target : game->Look().targets) seen += " " + target.name;
      throw std::runtime_error("Waited in vain for " + what + " in " + game->Scene() + ". Targets:" + seen);
    }
    game->Wait(GlanceTime);
  }
}

void Journey::WaitForScene(const std::string& name) {
  WaitUntil(name, [&] { return game->Scene() == name; });
}

void Journey::Press(const std::string& name) {
  WaitUntil(name, [&] { return CanTap(name); });
  game->Wait(SettleTime);
  game->Tap(name);
}

void Journey::GoToMap() {
  // This condition also acts: at each look it taps whichever of these buttons can be tapped.
  const auto goOn = [&] {
    if (game->Scene() == "Map") return true;
    for (const char* name : {"OkButton", "StartButton", "ProceedButton", "TouchTarget"}) {
      if (CanTap(name)) game->Tap(name);
    }
    return false;
  };
  WaitUntil("the map", goOn, 90);
}

std::optional<std::string> Journey::Read(const std::string& name) const {
  const Playtest::Sight sight = game->Look();
  const Playtest::SeenText* seen = sight.Text(name);
  return seen != nullptr ? std::optional(seen->text) : std::nullopt;
}

std::vector<Engine::TextMap> Journey::Events(const std::string& name) const {
  std::vector<Engine::TextMap> found;
  for (const auto& event : game->happenings.events) {
    if (event.name == name) found.push_back(event.properties);
  }
  return found;
}

void Journey::Close() {
  if (!game) return;
  game->Quit();
  EXPECT_THAT(game->happenings.errors, testing::IsEmpty());
}
