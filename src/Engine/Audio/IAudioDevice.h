#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"

namespace Engine {

/// One playing of a clip. Destroying it stops the sound.
class IVoice {
 public:
  virtual ~IVoice() = default;

  virtual void SetGain(float gain) = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual bool HasEnded() const = 0;
};

/// The loudspeaker. A gain multiplies the amplitude: 0 is silence, 1 the clip as it was recorded.
class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;

  virtual std::unique_ptr<IVoice> Play(const AudioClip& clip, bool loop, float gain) = 0;
};

}  // namespace Engine
