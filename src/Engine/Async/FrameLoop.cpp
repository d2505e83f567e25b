/*
 * Advances both clocks by one frame; at a time scale of 0.5, 0.02 s adds 0.01 s of game time.
 */
#include "Engine/Async/FrameLoop.h"

#include "Engine/Core/Slots.h"

namespace Engine {

void FrameLoop::Advance(float seconds) {
  ++frame;
  unscaledDeltaTime = seconds;
  deltaTime = seconds * timeScale;
  unscaledTime += unscaledDeltaTime;
  time += deltaTime;
}

FrameLoop& Frames() {
  return Slot<FrameLoop>();
}

}  // namespace Engine
