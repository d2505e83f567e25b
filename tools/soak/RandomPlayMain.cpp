/*
 * Holds a number of random sittings, each with its own seed and RandomPlayer, and reports what
 * went wrong. A fault ends its own sitting and the next one still runs; the exit code tells at the
 * end whether there was one. The time spent in the scenes is added up over all sittings.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "soak/RandomPlayer.h"

namespace {

void ShowFault(Soak::RandomPlayer& player, std::uint32_t seed, const std::exception& fault) {
  for (const std::string& move : player.LastMoves()) fmt::print("  {}\n", move);
  fmt::print("  FAULT: {}\n", fault.what());
  // A fault may come before the game was made or after it has quit, and then there is no screen to
  // save.
  if (!player.game || !player.game->IsRunning()) return;
  const std::string picture = fmt::format("random-play-{}.png", seed);
  player.game->Shot(picture);
  fmt::print("  The screen is in {}.\n", picture);
}

void ShowTimeSpent(const std::map<std::string, double>& timeSpent) {
  std::map<std::string, double> byKind;
  // Scenes are grouped by what stands before the first underscore: level_1 and level_2 both count
  // as level. A name without one is kept whole, as find then gives npos.
  for (const auto& [scene, seconds] : timeSpent) byKind[scene.substr(0, scene.find('_'))] += seconds;
  for (const auto& [kind, seconds] : byKind) fmt::print("{:7.1f} min in {}\n", seconds / 60, kind);
}

}  // namespace

int main(int argc, char** argv) {
  std::uint32_t firstSeed = 1;
  std::uint32_t sittings = 6;
  double minutes = 10;
  CLI::App app("Plays Times Trail at random, and fails at an error or a dead end. See docs/testing.md.");
  app.add_option("--seed", firstSeed, "The seed of the first sitting; each further one takes the next");
  app.add_option("--sittings", sittings, "How many, each on a new installation");
  app.add_option("--minutes", minutes, "The game time of each sitting");
  CLI11_PARSE(app, argc, argv);

  int faults = 0;
  std::map<std::string, double> timeSpent;
  for (std::uint32_t seed = firstSeed; seed < firstSeed + sittings; ++seed) {
    Soak::RandomPlayer player(seed);
    fmt::print("Seed {}: {}\n", seed, player.Setting());
    // Flushed now, so that the seed is known even if the process dies during the sitting.
    std::fflush(stdout);
    try {
      player.Play(minutes * 60);
    } catch (const std::exception& fault) {
      ++faults;
      ShowFault(player, seed, fault);
    }
    // Misfits are only printed, and do not count as faults.
    for (const std::string& misfit : player.proofreader.Misfits()) fmt::print("  May not fit: {}\n", misfit);
    for (const auto& [scene, seconds] : player.timeSpent) timeSpent[scene] += seconds;
  }
  ShowTimeSpent(timeSpent);
  fmt::print("{} of {} sittings found a fault.\n", faults, sittings);
  return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
