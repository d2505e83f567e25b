#pragma once

#include "Engine/Motion/ParticleSystem.h"
#include "Game/Infrastructure/Components/BaseComponent.h"

namespace Corvel::Infrastructure {

/// Keeps particle systems looping while it is active; afterwards they finish their cycle.
class ParticlesLoopState final : public BaseComponent {
 public:
  std::vector<Ref<ParticleSystem>> particles;

 private:
  void OnActivate() override { SetLooping(true); }
  void OnDeactivate() override { SetLooping(false); }

  void SetLooping(bool looping) const {
    for (const auto& system : particles) {
      if (system) system->looping = system->playOnEnable = looping;
    }
  }
};

}  // namespace Corvel::Infrastructure
