#pragma once

#include "Engine/Services/IScreen.h"

namespace Platform {

/// A screen that only has a size, and remembers what it was asked.
struct HeadlessScreen final : Engine::IScreen {
  Engine::Vec2 size{1280, 720};
  int refreshRate = 60;
  int targetFrameRate = DefaultFrameRate;
  SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;

  Engine::Vec2 SizeInPixels() const override { return size; }
  int RefreshRate() const override { return refreshRate; }
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
  void SetSleepTimeout(SleepTimeout timeout) override { sleepTimeout = timeout; }
  void SetTextInput(bool /*wanted*/) override {}
};

}  // namespace Platform
