#pragma once

#include "benchmark/FrameTimer.h"
#include "playtest/Traveller.h"

namespace Benchmark {

/// Plays the longest plan from a fresh install to the finale, with mistakes, and then looks at every other
/// screen. Of the levels, one in each place is painted, and the two between which memory must not grow.
class Tour final : private Playtest::Traveller {
 public:
  Tour(Engine::Vec2 size, Clock clock);

  void Run();

  const FrameTimer& Timer() const { return timer_; }
  /// From the end of level 2 to the end of level 70.
  double GrowthInMegabytes() const { return residentAfterLevel_.at(70) - residentAfterLevel_.at(2); }

 private:
  void PlayEveryLevel();
  void PlayLevel();
  void Visit(const std::string& button, const std::vector<std::string>& taps);

  FrameTimer timer_;
  std::map<int, double> residentAfterLevel_;
};

}  // namespace Benchmark
