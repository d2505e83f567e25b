/*
 * Plays from the start through every level of the longest plan while the timer listens to the
 * game, then opens three more screens. The first error the game has reported ends the run with an
 * exception.
 */
#include "benchmark/Tour.h"

#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Player/GameState.h"
#include "Game/Problems/Curriculum.h"

namespace Benchmark {

using namespace Corvel::Multiplication;

// The base class is constructed before the members, so `game` can be created here, just in time
// for the timer to subscribe to it.
Tour::Tour(Engine::Vec2 size, Clock clock)
    : timer_(game.emplace(Playtest::Options{.size = size}), size, clock) {}

void Tour::Run() {
  game->Wait(2);
  while (game->Scene() != "map") LeaveScene();
  GameState::Mode().SetValue(GameMode::x12);
  PlayEveryLevel();

  Visit("WardrobeButton", {"NextItemButton", "NextItemButton", "Tab_Bodies", "NextItemButton"});
  Visit("AlbumButton", {});
  Visit("ProgressButton", {});
  if (const auto& errors = game->happenings.errors; !errors.empty()) throw std::runtime_error(errors.front());
}

void Tour::PlayEveryLevel() {
  int number = 0;
  for (const CurriculumSection& section : Curriculum::For(GameMode::x12).sections) {
    for (const CurriculumLevel& level : section.levels) {
      ++number;
      // The number runs on across sections, because `GrowthInMegabytes` asks for levels 2 and 70
      // of the whole plan. Comparing addresses works only while both loops bind references.
      timer_.isPainting = number == 2 || number == 70 || &level == &section.levels.back();
      PlayLevel();
      residentAfterLevel_[number] = ResidentMegabytes();
    }
  }
}

void Tour::PlayLevel() {
  LeaveScene();
  game->Wait(1);
  if (CanTap("PauseButton")) {
    Press("PauseButton");
    Press("OkButton");
  }
  LeaveScene();
  // The koala walks to the next point, and after a section's last level the next page slides in.
  game->Wait(5);
  // Events kept from every level would pile up and count as growth of memory. The errors stay, for
  // `Run` to check.
  game->happenings.events.clear();
}

void Tour::Visit(const std::string& button, const std::vector<std::string>& taps) {
  Press(button);
  for (const std::string& name : taps) Press(name);
  game->Wait(3);
  Press("BackButton");
}

}  // namespace Benchmark
