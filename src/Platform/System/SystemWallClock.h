/*
 * Answers from the system's clock, and gives the local offset from UTC in whole minutes.
 */
#pragma once

#include <ctime>

#include "Engine/Services/IWallClock.h"

namespace Platform {

struct SystemWallClock final : Engine::IWallClock {
  std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }

  std::chrono::minutes UtcOffset() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC, with daylight saving time included: 19800 gives 330
    // minutes.
    return std::chrono::minutes(local.tm_gmtoff / 60);
  }
};

}  // namespace Platform
