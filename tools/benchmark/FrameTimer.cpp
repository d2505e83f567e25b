/*
 * Listens to the driver: reaching for a spot resets the time since the tap, a frame's beginning
 * notes the clock, and its end paints the frame and files the durations under its scene.
 */
#include "benchmark/FrameTimer.h"

#include "Engine/Async/FrameLoop.h"
#include "Engine/Drawing/Painter.h"
#include "Engine/Scene/SceneManager.h"

namespace Benchmark {

FrameTimer::FrameTimer(Playtest::Driver& game, Engine::Vec2 size, Clock clock) : size_(size), clock_(clock) {
  subscriptions_ += game.reaching.Subscribe([this](Engine::Vec2) { sinceTap_ = 0; });
  subscriptions_ += game.frameBeginning.Subscribe([this] { beginning_ = Milliseconds(clock_); });
  subscriptions_ += game.frameEnded.Subscribe([this] { EndFrame(); });
}

void FrameTimer::EndFrame() {
  const std::string& scene = Engine::SceneManager::Instance().ActiveScene().name;
  // The exchanges come before the return below, so scene changes and pauses in painting are noted
  // even in frames that are not painted.
  const bool opensScene = std::exchange(scene_, scene) != scene;
  const bool wasPainting = std::exchange(wasPainting_, isPainting);
  if (!isPainting) return;

  Engine::Paint(list_);
  const double logic = Milliseconds(clock_) - beginning_;
  screenshots_.Draw(list_, size_);
  const double whole = Milliseconds(clock_) - beginning_;

  // After a gap everything is rasterised afresh, which a window never has to do.
  if (!wasPainting) return;

  // Five milliseconds of work in a frame that lasts 16.7 count as 16.7.
  sinceTap_ += std::max(whole, 1000.0 * Engine::Frames().unscaledDeltaTime);
  if (opensScene && scene.starts_with("level")) tapToLevel.Add(sinceTap_);
  // `level_2_2` is filed under `level`. A name without an underscore is kept whole, as `substr`
  // then takes everything.
  Timings& timings = scenes[scene.substr(0, scene.find('_'))];
  if (opensScene) return timings.opening.Add(whole);
  timings.logic.Add(logic);
  timings.whole.Add(whole);
}

}  // namespace Benchmark
