#pragma once

#include <map>
#include <string>

#include "benchmark/Gauges.h"
#include "benchmark/Samples.h"
#include "playtest/Driver.h"

namespace Benchmark {

/// Paints every frame of a driven game as a window without a graphics card does, and times it.
class FrameTimer final {
 public:
  /// In milliseconds.
  struct Timings {
    /// The game's logic and the draw list.
    Samples logic;
    /// The same, and the painting.
    Samples whole;
    /// Frames that open a scene, and so build it and rasterise its pictures, are counted here alone.
    Samples opening;
  };

  FrameTimer(Playtest::Driver& game, Engine::Vec2 size, Clock clock);

  /// Frames that are not painted are not timed either.
  bool isPainting = true;
  /// By the scene's name. All levels are "level".
  std::map<std::string, Timings> scenes;
  /// From the tap that starts a level to its first frame. No frame counts for less than it is shown.
  Samples tapToLevel;

 private:
  void EndFrame();

  Engine::Vec2 size_;
  Clock clock_;
  bool wasPainting_ = true;
  double beginning_ = 0;
  double sinceTap_ = 0;
  std::string scene_;
  Engine::DrawList list_;
  Platform::Screenshots screenshots_;
  Engine::Subscription subscriptions_;
};

}  // namespace Benchmark
