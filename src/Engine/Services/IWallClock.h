#pragma once

#include <chrono>

namespace Engine {

/// The device's calendar time. Game time is the frame loop's.
class IWallClock {
 public:
  virtual ~IWallClock() = default;

  virtual std::chrono::system_clock::time_point Now() const = 0;
  /// How far local time is ahead of universal time.
  virtual std::chrono::minutes UtcOffset() const = 0;
};

}  // namespace Engine
