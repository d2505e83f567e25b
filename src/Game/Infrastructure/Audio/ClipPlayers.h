#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/Ui/PointerTarget.h"
#include "Game/Infrastructure/Components/BaseComponent.h"

// Components that play a sound when something happens in a scene.

namespace Corvel::Infrastructure {

class PlayAudioClipOnPointerDown final : public ReactiveBaseComponent {
 public:
  Ref<PointerTarget> touchableObject;
  Ref<AudioSource> audioSource;
  AudioClip clip;

 private:
  void OnActivate() override {
    subscriptions += touchableObject->pointerDown.Subscribe([this](Vec2) { audioSource->PlayOneShot(clip); });
  }
};

/// Sounds only when more particles enter the trigger at once than ever since the activation, so that a shower
/// of them does not become a roar.
class PlayAudioClipOnParticleTrigger final : public ReactiveBaseComponent {
 public:
  Ref<ParticleSystem> particles;
  Ref<AudioSource> audioSource;
  AudioClip audioClip;

 private:
  void OnActivate() override {
    subscriptions += particles->triggerEntered.Subscribe([this, numberOfParticles = 0](int entered) mutable {
      if (entered <= numberOfParticles) return;
      numberOfParticles = entered;
      audioSource->PlayOneShot(audioClip);
    });
  }
};

}  // namespace Corvel::Infrastructure
