#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

/// The window, or the whole display of a phone.
class IScreen {
 public:
  static constexpr int DefaultFrameRate = -1;

  enum class SleepTimeout { NeverSleep = -1, SystemSetting = -2 };

  virtual ~IScreen() = default;

  virtual Vec2 SizeInPixels() const = 0;
  virtual int RefreshRate() const = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual void SetSleepTimeout(SleepTimeout timeout) = 0;
  /// Starts or stops the delivery of typed text, which on a phone shows its keyboard.
  virtual void SetTextInput(bool wanted) = 0;
};

}  // namespace Engine
