#pragma once

#include <optional>

namespace Benchmark {

struct WindowFigures {
  /// From the start of a new process until a start button that can be tapped has been shown.
  double launchMilliseconds;
  double minimisedPercentOfCore;
};

/// The argument that makes this program the process that is measured.
inline constexpr const char* ProbeFlag = "--probe";

/// Launches the game several times in a real window, each time freshly installed, and gives the medians.
/// Nothing when there is no display.
std::optional<WindowFigures> MeasureInWindow();

/// Runs the game as `times-trail` does. It prints when the start button came, minimises itself, and prints
/// what that costs.
int RunProbe();

}  // namespace Benchmark
