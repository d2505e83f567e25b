#pragma once

#include <deque>
#include <vector>

#include "Engine/Audio/IAudioDevice.h"

namespace Platform {

/// A loudspeaker that nobody hears, and that remembers what it played lately. It reads no samples: to it,
/// every sound that does not loop lasts a second.
class SilentAudioDevice final : public Engine::IAudioDevice {
 public:
  struct Playback {
    std::string clip;
    bool loop = false;
    float gain = 1;
    bool paused = false;
    bool stopped = false;
  };

  std::unique_ptr<Engine::IVoice> Play(const Engine::AudioClip& clip, bool loop, float gain) override;

  /// The names of the clips started since the last call.
  std::vector<std::string> TakePlayed();
  /// How the latest playing of a clip is going. Throws when there was none.
  const Playback& Latest(const std::string& clip) const;

 private:
  std::deque<std::shared_ptr<Playback>> recent_;
  std::size_t untaken_ = 0;
};

}  // namespace Platform
