#pragma once

#include "Engine/Async/FrameLoop.h"
#include "Engine/Services/IWallClock.h"

namespace Platform {

/// Calendar time that passes with the frames, so that a run at any speed sees the same times.
struct FrameWallClock final : Engine::IWallClock {
  std::chrono::system_clock::time_point start = std::chrono::system_clock::now();

  std::chrono::system_clock::time_point Now() const override {
    const std::chrono::duration<double> passed(Engine::Frames().unscaledTime);
    return start + std::chrono::round<std::chrono::microseconds>(passed);
  }

  std::chrono::minutes UtcOffset() const override { return {}; }
};

}  // namespace Platform
