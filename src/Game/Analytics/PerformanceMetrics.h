#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneReference.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// Measures something about the arrival of some scenes. It belongs on an object that is kept.
class PerformanceMetric : public Component {
 public:
  std::vector<SceneReference> targetedScenes;

 private:
  void Awake() final;
  virtual void OnSceneLoaded(const SceneReference& scene, bool isTargeted) = 0;
};

/// The time from the loading scene's arrival to the target's.
class PerformanceMetricsLoadingProgress final : public PerformanceMetric {
  void OnSceneLoaded(const SceneReference& scene, bool isTargeted) override;

  std::optional<DateTime> loadingProgressSceneLoadedTime_;
};

/// The frame rate a little while after the target's arrival.
class PerformanceMetricsFPS final : public PerformanceMetric {
 public:
  /// Seconds of game time. What is sent is the rate of their last whole interval.
  float calcualtionTime = 2;
  float updatesPerSecond = 4;

 private:
  void OnSceneLoaded(const SceneReference& scene, bool isTargeted) override;
  Task<> Sample(std::string sceneName) const;

  std::optional<Task<>> sample_;
};

}  // namespace Corvel::Multiplication
