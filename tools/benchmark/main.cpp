/*
 * Plays one of two roles. Given only the probe flag, it is the process that `MeasureInWindow`
 * launches and reads from. Otherwise it measures those launches, plays the tour, and prints the
 * budgets and then the scenes as Markdown tables. A missed budget is marked in its row but leaves
 * the exit code at 0, whereas an exception gives 1.
 */
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "benchmark/Tour.h"
#include "benchmark/WindowProbe.h"
#include "playtest/TemporaryFolder.h"

namespace {

using namespace Benchmark;
namespace fs = std::filesystem;

/// Installs the build that this program is part of.
double InstalledMegabytes() {
  const Playtest::TemporaryFolder prefix;
  // The link leads to the running program, whose folder is taken as the build to install.
  const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
  const std::string command =
      fmt::format("cmake --install '{}' --prefix '{}' >/dev/null", build.string(), prefix.path.string());
  if (std::system(command.c_str()) != 0) throw std::runtime_error("The game cannot be installed");
  std::uintmax_t bytes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(prefix.path)) {
    // Folders add nothing. A link to a file counts with the size of that file, as both calls
    // follow links.
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  return static_cast<double>(bytes) / (1024 * 1024);
}

void PrintRow(std::string_view what, double measured, double limit, std::string_view unit) {
  // The numbered placeholders put the limit before the measurement. The mark depends on the
  // unrounded value, so 300.4 against a limit of 300 is shown as 300 and still missed.
  fmt::print("| {0} | {2} {3} | {1:.3g} {3}{4} |\n", what, measured, limit, unit,
             measured > limit ? ", **missed**" : "");
}

void PrintBudgets(const std::optional<WindowFigures>& window, const Tour& tour) {
  // Throws unless a level has been painted, so the tour must have run.
  const FrameTimer::Timings& level = tour.Timer().scenes.at("level");
  fmt::print("| what | at most | measured |\n|---|---|---|\n");
  // Without a window both rows are left out, so that they don't look like budgets that were met.
  if (window) {
    PrintRow("launch to a start button that can be tapped", window->launchMilliseconds, 300, "ms");
    PrintRow("processor time while minimised", window->minimisedPercentOfCore, 1, "% of a core");
  }
  PrintRow("logic and draw list of a frame in a level, median", level.logic.Median(), 0.3, "ms");
  PrintRow("the same at the 99th percentile", level.logic.Percentile(99), 1, "ms");
  PrintRow("a whole frame in a level, painted in software, median", level.whole.Median(), 10, "ms");
  PrintRow("tap on a map point to the level's first frame, slowest", tour.Timer().tapToLevel.Greatest(), 400,
           "ms");
  // This is the peak of this process alone, without the probes it launched.
  PrintRow("peak resident memory", PeakResidentMegabytes(), 80, "MB");
  PrintRow("growth of resident memory from level 2 to level 70", tour.GrowthInMegabytes(), 5, "MB");
  PrintRow("installed size without fonts and libraries", InstalledMegabytes(), 12, "MB");
}

void PrintScenes(const FrameTimer& timer) {
  fmt::print(
      "\n| scene | frames | median | 99th percentile | over 33 ms | slowest | slowest first frame |\n");
  fmt::print("|---|---|---|---|---|---|---|\n");
  for (const auto& [name, timings] : timer.scenes) {
    const Samples& frames = timings.whole;
    // A scene may have been painted only in the frame that opened it. It then has no samples here,
    // and `Median` would throw.
    if (frames.Count() == 0) continue;
    fmt::print("| {} | {} | {:.1f} ms | {:.1f} ms | {} | {:.0f} ms | {:.0f} ms |\n", name, frames.Count(),
               frames.Median(), frames.Percentile(99), frames.CountAbove(33), frames.Greatest(),
               timings.opening.Greatest());
  }
}

}  // namespace

int main(int argc, char** argv) try {
  // This comes before the parser, which doesn't know the flag and would reject it.
  if (argc == 2 && std::string_view(argv[1]) == ProbeFlag) return RunProbe();

  std::pair size{1280, 720};
  bool processorTime = false;
  CLI::App app("Plays Times Trail to its end, and prints how quick and how small it is.");
  app.add_option("--size", size, "The size of the painted frames, as 1280x720")->delimiter('x');
  app.add_flag("--processor-time", processorTime, "Times frames without what other programs take from them");
  CLI11_PARSE(app, argc, argv);

  // Measured before the tour exists, so that no game in this process runs beside the probes.
  const auto window = MeasureInWindow();
  if (!window) std::cerr << "No window can be opened, so launching and minimising are not measured.\n";
  // The choice of clock affects only the frames. Launches are always timed by the wall clock.
  Tour tour({size.first, size.second}, processorTime ? Clock::Processor : Clock::Wall);
  tour.Run();
  PrintBudgets(window, tour);
  PrintScenes(tour.Timer());
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
