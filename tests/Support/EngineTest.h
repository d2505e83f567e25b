#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Application.h"
#include "Engine/Scene/SceneManager.h"
#include "Platform/Headless/FixedReachability.h"
#include "Platform/Headless/RecordingUrlOpener.h"
#include "Platform/Headless/SilentAudioDevice.h"
#include "Support/MemorySettingsStorage.h"
#include "Support/RecordingBackEnds.h"

/// A running application with an empty scene, on a device that lives in memory. A test fails if an error is
/// logged that it does not take with `TakeErrors`. To swap a service: `Slot<Device>().Make<I, Fake>()`.
class EngineTest : public testing::Test {
 protected:
  static constexpr float FrameTime = 1.F / 60;

  EngineTest();
  ~EngineTest() override;

  /// Quits and starts again with the same stored settings.
  void Restart();
  void Step(int frames = 1);
  void Wait(float seconds);

  /// Builds an object in the active scene, and runs one frame so that it has started.
  Engine::Ref<Engine::SceneObject> Build(const Engine::SceneManager::Builder& build);
  /// Replaces the active scene with an empty one, which takes a frame.
  void ReplaceScene();

  static Platform::SilentAudioDevice& Audio();

  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

  std::shared_ptr<MemorySettingsStorage> storage = std::make_shared<MemorySettingsStorage>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<RecordingAnalytics> conversionAnalytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<RecordingCrashReporter> crashReporter = std::make_shared<RecordingCrashReporter>();
  std::shared_ptr<Platform::RecordingUrlOpener> urlOpener = std::make_shared<Platform::RecordingUrlOpener>();
  std::shared_ptr<Platform::FixedReachability> network = std::make_shared<Platform::FixedReachability>();
  /// Every line that was logged.
  std::vector<std::string> log;

 private:
  std::vector<std::string> errors_;
  Engine::Subscription listening_;
  std::optional<Engine::Application> application_;
};
