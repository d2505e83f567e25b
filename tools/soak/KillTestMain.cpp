/*
 * Kills the game again and again, and checks each time that the next start still has what was
 * earned. An Installation keeps one data folder through many rounds: PlayUntilKilled runs a Victim
 * on it and notes the earnings, then RequireNothingLost starts the game in this process on the
 * same folder and compares. The first loss or logged error is thrown, and ends the run with a
 * failure.
 */
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Content/Assets/Scenes.h"
#include "Engine/Services/Random.h"
#include "playtest/Player.h"
#include "soak/Victim.h"

namespace {

using namespace Soak;

/// A new installation now and then puts first starts to the test as well.
constexpr int KillsOfAnInstallation = 40;
/// About two levels.
constexpr int LongestLifeInFrames = 3000;

/// One data folder, and what has been earned in it.
class Installation final {
 public:
  explicit Installation(Engine::Random& chance) : chance_(chance) {}

  /// Says whether the kill cut a write short.
  bool PlayUntilKilled() {
    Victim victim(Options());
    AwaitMoment(victim);
    // When the kill brings back no earnings, the ones known before remain the measure.
    earned_ = victim.Kill().value_or(earned_);
    // SQLite removes its rollback journal when a transaction ends, so one that is left after the
    // kill shows a write cut short. This has to be asked before the next start, which rolls the
    // journal back and clears it away.
    return IsWriting();
  }

  void RequireNothingLost() {
    Playtest::Player player;
    player.game.emplace(Options());
    player.WaitForScene(Content::Scenes::StartPlaying.name);
    const Earnings found = Earnings::Now();
    const auto& errors = player.game->happenings.errors;
    if (!errors.empty()) throw std::runtime_error("The next start logged: " + errors.front());
    if (!found.Includes(earned_)) {
      throw std::runtime_error(
          fmt::format("There were {}, and now there are {}.", earned_.ToString(), found.ToString()));
    }
    // What was found becomes the measure for the next round, as more may have been saved than was
    // known.
    earned_ = found;
  }

  const Earnings& Earned() const { return earned_; }

 private:
  Playtest::Options Options() const {
    return {
        .data = folder_.path, .seed = static_cast<std::uint32_t>(chance_.Range(0, 1'000'000)), .slowness = 3};
  }

  /// Writes are short, and chance alone would seldom hit one. So nearly half of the kills wait for one.
  void AwaitMoment(Victim& victim) {
    // Lot 0 strikes during the first tenth of a second or so, without waiting for a frame. Lots 1
    // to 4 play on for some frames and then wait for a journal, and higher ones strike wherever
    // the frames end.
    const int lot = chance_.Range(0, 10);
    if (lot == 0) return Sleep(100'000);
    for (int frames = chance_.Range(0, LongestLifeInFrames); frames > 0; --frames) victim.AwaitFrame();
    if (lot <= 4) {
      while (!IsWriting()) victim.Listen();
    }
    // Up to half a millisecond more, so that the kill does not fall at the same point of a write
    // each time.
    Sleep(500);
  }

  void Sleep(int mostMicroseconds) const {
    std::this_thread::sleep_for(std::chrono::microseconds(chance_.Range(0, mostMicroseconds)));
  }

  bool IsWriting() const { return std::filesystem::exists(folder_.path / "settings.sqlite-journal"); }

  Engine::Random& chance_;
  Playtest::TemporaryFolder folder_;
  Earnings earned_;
};

}  // namespace

int main(int argc, char** argv) try {
  std::uint32_t seed = 1;
  int kills = 200;
  CLI::App app(
      "Kills Times Trail in mid-play, and fails if the next start misses anything. See docs/testing.md.");
  app.add_option("--seed", seed, "The seed of the play; the moments also depend on the machine's pace");
  app.add_option("--kills", kills, "How many");
  CLI11_PARSE(app, argc, argv);

  Engine::Random chance(seed);
  std::optional<Installation> installation;
  int writesCutShort = 0;
  for (int kill = 0; kill < kills; ++kill) {
    // Kills 0, 40, 80 and so on begin afresh. The old installation is destroyed first, and its
    // folder goes with it.
    if (kill % KillsOfAnInstallation == 0) installation.emplace(chance);
    if (installation->PlayUntilKilled()) ++writesCutShort;
    installation->RequireNothingLost();
    fmt::print("Kill {}: {}\n", kill + 1, installation->Earned().ToString());
    std::fflush(stdout);
  }
  fmt::print("Nothing was lost in {} kills, {} of them in the middle of a write.\n", kills, writesCutShort);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print("FAULT: {}\n", error.what());
  return EXIT_FAILURE;
}
