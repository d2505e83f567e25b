#pragma once

#include <string>
#include <vector>

#include "Engine/Audio/IAudioDevice.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays sounds through a group of the `AudioMixer`. It falls silent when it stops running, and plays nothing
/// until it runs again.
class AudioSource final : public Component {
 public:
  std::string group;
  AudioClip clip;
  bool loop = false;
  bool playOnEnable = false;
  /// Sounds go on, unheard.
  bool mute = false;

  /// Plays `clip` from its start, in place of an earlier `Play`.
  void Play();
  /// Plays a sound over whatever is playing.
  void PlayOneShot(const AudioClip& sound);
  /// Stops the one-shots too.
  void Stop() { sounds_.clear(); }

 private:
  struct Sound {
    std::unique_ptr<IVoice> voice;
    bool isOneShot;
    bool followsPause;
  };

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override { Stop(); }

  bool CanPlay(const AudioClip& sound) const;
  void PlayClip(float gain);
  float Gain() const;

  std::vector<Sound> sounds_;
};

}  // namespace Engine
