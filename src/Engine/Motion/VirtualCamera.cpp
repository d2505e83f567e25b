/*
 * Writes a new offset into the neighbouring camera's `shake` each late update, made of sine waves
 * over a growing phase. Disabling it writes zero, so that no offset stays behind.
 */
#include "Engine/Motion/VirtualCamera.h"

#include "Engine/Async/FrameLoop.h"
#include "Engine/Drawing/Camera.h"

namespace Engine {

Ref<VirtualCamera> VirtualCamera::Active() {
  const auto camera = Camera::Main();
  const auto found = camera ? camera->Owner().Get<VirtualCamera>() : nullptr;
  return found && found->IsRunning() ? found : nullptr;
}

void VirtualCamera::LateUpdate() {
  // Added up frame by frame rather than computed from the time, so that changing a gain does not
  // make the picture jump to another phase.
  phase_ += glm::radians(360.F) * noise.frequency * noise.frequencyGain * Frames().deltaTime;
  // Waves of unrelated lengths look like chance, yet are smooth.
  const Vec2 wave = 0.65F * glm::sin(phase_ * Vec2(0.83F, 1)) + 0.35F * glm::sin(phase_ * Vec2(1.91F, 1.57F));
  // The weights 0.65 and 0.35 add up to 1, so the offset stays within amplitude times gain on each
  // axis.
  Shift(wave * noise.amplitude * noise.amplitudeGain);
}

void VirtualCamera::Shift(Vec2 offset) const {
  if (const auto camera = Owner().Get<Camera>()) camera->shake = offset;
}

}  // namespace Engine
