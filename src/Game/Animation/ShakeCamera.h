#pragma once

#include "Engine/Motion/VirtualCamera.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// Shakes the active virtual camera, if there is one, for as long as it is enabled.
class ShakeCamera final : public Component {
  void OnEnable() override { SetGains(1); }
  void OnDisable() override { SetGains(0); }

  static void SetGains(float gain) {
    if (const auto camera = VirtualCamera::Active()) {
      camera->noise.amplitudeGain = camera->noise.frequencyGain = gain;
    }
  }
};

}  // namespace Corvel::Infrastructure
