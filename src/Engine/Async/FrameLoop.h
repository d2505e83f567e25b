#pragma once

#include <cstdint>

#include "Engine/Reactive/Event.h"

namespace Engine {

/// The frame clock and the phases of a frame, in their order. Game time follows `timeScale`.
struct FrameLoop {
  /// Waits resume here, just before the components' `Update`.
  Event<> update;
  /// Timelines advance here, between `Update` and `LateUpdate`.
  Event<> animate;
  /// Just before objects are destroyed, scenes are replaced and the frame is drawn.
  Event<> endOfFrame;

  float timeScale = 1;

  std::int64_t frame = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double time = 0;
  double unscaledTime = 0;

  void Advance(float seconds);
  /// Forgives rounding, so that six frames of 1/60 s do make a tenth of a second.
  bool HasReached(double moment) const { return time >= moment - 1e-5; }
};

FrameLoop& Frames();

}  // namespace Engine
