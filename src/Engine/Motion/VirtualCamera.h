#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// Sits beside a `Camera` and makes its picture tremble, as if it were held by hand.
class VirtualCamera final : public Component {
 public:
  struct Noise {
    Vec2 amplitude{9, 12};
    /// Swings a second.
    float frequency = 11;
    /// These two multiply the above, so the camera is still until they are raised.
    float amplitudeGain = 0;
    float frequencyGain = 0;
  };

  Noise noise;

  /// That of the main camera, if it has one that is enabled.
  static Ref<VirtualCamera> Active();

 private:
  void LateUpdate() override;
  void OnDisable() override { Shift({}); }

  void Shift(Vec2 offset) const;

  float phase_ = 0;
};

}  // namespace Engine
