/*
 * Measures how long targeted scenes take to arrive and how smoothly they then run. The base class
 * listens for scene loads and tells its subclasses whether the scene is a targeted one. One
 * subclass compares clock times, the other counts frames in a task, and both send a whole number
 * named after the scene.
 */
#include "Game/Analytics/PerformanceMetrics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Async/FrameLoop.h"
#include "Engine/Async/Waits.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Analytics/AppAnalytics.h"

namespace Corvel::Multiplication {

void PerformanceMetric::Awake() {
  untilDestroyed += SceneManager::Instance().sceneLoaded.Subscribe([this](const SceneReference& scene) {
    OnSceneLoaded(scene, std::ranges::count(targetedScenes, scene) > 0);
  });
}

void PerformanceMetricsLoadingProgress::OnSceneLoaded(const SceneReference& scene, bool isTargeted) {
  // Noted before the check below, so the loading scene need not be targeted itself.
  if (scene.name == "LoadingProgressScene") loadingProgressSceneLoadedTime_ = DateTime::UtcNow();
  if (!isTargeted || !loadingProgressSceneLoadedTime_) return;

  const auto elapsed = DateTime::UtcNow() - *loadingProgressSceneLoadedTime_;
  const auto timems = std::chrono::round<std::chrono::milliseconds>(elapsed).count();
  // The device's clock may have been set meanwhile.
  if (timems < 0 || !std::in_range<int>(timems)) return;
  AppAnalytics::Workflow::PerfomanceMetrics(scene.name + "Loaded", static_cast<int>(timems));
}

void PerformanceMetricsFPS::OnSceneLoaded(const SceneReference& scene, bool isTargeted) {
  // Any scene's arrival drops the earlier sample, so at most one is held.
  sample_.reset();
  if (isTargeted) sample_ = Sample(scene.name);
}

// Takes the name by value, because the coroutine goes on after the caller's scene reference may
// have ended.
Task<> PerformanceMetricsFPS::Sample(std::string sceneName) const {
  const float interval = 1 / updatesPerSecond;
  float frames = 0;
  float span = 0;
  float fps = 0;
  for (float elapsed = 0; elapsed < calcualtionTime;) {
    ++frames;
    span += Frames().deltaTime;
    elapsed += Frames().deltaTime;
    // Each interval starts afresh: time carried over without its frames would make the rate look lower.
    if (span > interval) fps = std::exchange(frames, 0) / std::exchange(span, 0);
    co_await EndOfFrame();
  }
  // Still zero if no interval was completed, and then nothing is sent.
  if (fps > 0) {
    AppAnalytics::Workflow::PerfomanceMetrics(sceneName + "FPS", static_cast<int>(std::lrint(fps)));
  }
}

}  // namespace Corvel::Multiplication
