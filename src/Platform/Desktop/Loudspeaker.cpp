/*
 * Plays sounds through SDL_mixer. Play hands out a voice that controls one sound: music shares the
 * mixer's single stream, and anything else gets a channel of its own. The device keeps short
 * decoded sounds for reuse and a pointer to the music voice now in charge, which the music voices
 * check and update. If the output cannot be opened, a silent device takes its place.
 */
#include "Platform/Desktop/Loudspeaker.h"

#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "Engine/Core/Device.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Services/Assets.h"
#include "Platform/Desktop/Quietly.h"
#include "Platform/Headless/SilentAudioDevice.h"

using namespace Engine;

namespace Platform {
namespace {

int VolumeOf(float gain) {
  // A gain of 0.5 gives 64 of 128. The clamp also matters below zero, because SDL_mixer takes a
  // negative volume as a query.
  return static_cast<int>(std::lround(Clamp01(gain) * MIX_MAX_VOLUME));
}

SDL_RWops* StreamOver(const std::string& bytes) {
  // The bytes are not copied, so they must outlive the stream.
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Decoded samples on a channel, which stays this voice's own even after the sound has ended.
class ChannelVoice final : public IVoice {
 public:
  ChannelVoice(std::shared_ptr<Mix_Chunk> samples, bool loop, float gain) : samples_(std::move(samples)) {
    Mix_GroupChannel(channel_, Taken);
    SetGain(gain);
    // Here the count is of extra repeats, so 0 plays once; for music it is 1 that plays once.
    Mix_PlayChannel(channel_, samples_.get(), loop ? -1 : 0);
  }

  ~ChannelVoice() override {
    Mix_HaltChannel(channel_);
    Mix_GroupChannel(channel_, Free);
  }

  void SetGain(float gain) override { Mix_Volume(channel_, VolumeOf(gain)); }
  void SetPaused(bool paused) override { paused ? Mix_Pause(channel_) : Mix_Resume(channel_); }
  bool HasEnded() const override { return Mix_Playing(channel_) == 0; }

 private:
  enum Group { Free, Taken };

  static int FreeChannel() {
    const int free = Mix_GroupAvailable(Free);
    // With three channels all taken, this grows the mixer to four and returns index 3.
    return free >= 0 ? free : Mix_AllocateChannels(Mix_AllocateChannels(-1) + 1) - 1;
  }

  std::shared_ptr<Mix_Chunk> samples_;
  int channel_ = FreeChannel();
};

/// The mixer streams one piece of music, so a new one ends the one before.
class MusicVoice final : public IVoice {
 public:
  MusicVoice(const MusicVoice*& playing, const AudioClip& clip, bool loop, float gain)
      : playing_(playing), bytes_(Service<Assets>().ReadBytes(clip.File())) {
    music_.reset(Mix_LoadMUS_RW(StreamOver(bytes_), SDL_TRUE));
    if (!music_) throw AssetError(clip.File(), Mix_GetError());
    // Loading comes before this, so music that fails to load throws and leaves the old piece
    // playing.
    Mix_HaltMusic();
    playing_ = this;
    SetGain(gain);
    Mix_PlayMusic(music_.get(), loop ? -1 : 1);
  }

  ~MusicVoice() override {
    if (playing_ == this) playing_ = nullptr;
  }

  void SetGain(float gain) override {
    // A voice that has been replaced must not change the volume of its successor.
    if (playing_ == this) Mix_VolumeMusic(VolumeOf(gain));
  }

  void SetPaused(bool paused) override {
    if (playing_ == this) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }

  bool HasEnded() const override { return playing_ != this || Mix_PlayingMusic() == 0; }

 private:
  // Refers to a field of the device, so a voice must be destroyed before its device.
  const MusicVoice*& playing_;
  // Declared before music_ and so destroyed after it, because the music streams from these bytes.
  std::string bytes_;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
};

/// Closes the mixer that was opened for it.
class Loudspeaker final : public IAudioDevice {
 public:
  // Starts with no channels; FreeChannel adds them as voices need them.
  Loudspeaker() { Mix_AllocateChannels(0); }

  ~Loudspeaker() override {
    // Kept samples are let go while the mixer is still open.
    shortSounds_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::unique_ptr<IVoice> Play(const AudioClip& clip, bool loop, float gain) override {
    if (clip.IsMusic()) return std::make_unique<MusicVoice>(music_, clip, loop, gain);
    return std::make_unique<ChannelVoice>(SamplesOf(clip), loop, gain);
  }

 private:
  /// About a second and a half. A longer sound is freed when it has played.
  static constexpr Uint32 BytesWorthKeeping = 256 * 1024;

  std::shared_ptr<Mix_Chunk> SamplesOf(const AudioClip& clip) {
    if (shortSounds_.contains(clip.Name())) return shortSounds_[clip.Name()];
    // A local is enough here, as the sound is fully decoded before the load returns.
    const std::string bytes = Service<Assets>().ReadBytes(clip.File());
    const std::shared_ptr<Mix_Chunk> samples(Mix_LoadWAV_RW(StreamOver(bytes), SDL_TRUE), Mix_FreeChunk);
    if (!samples) throw AssetError(clip.File(), Mix_GetError());
    if (samples->alen <= BytesWorthKeeping) shortSounds_[clip.Name()] = samples;
    return samples;
  }

  std::map<std::string, std::shared_ptr<Mix_Chunk>> shortSounds_;
  const MusicVoice* music_ = nullptr;
};

}  // namespace

std::shared_ptr<IAudioDevice> OpenLoudspeaker() {
  // The rate of the sounds, with no change allowed: converted one by one, they would click where they loop.
  constexpr int Rate = 44100;
  constexpr int SamplesInBuffer = 1024;
  if (Quietly([] { return Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, 2, SamplesInBuffer, nullptr, 0); }) == 0) {
    return std::make_shared<Loudspeaker>();
  }
  Log::Warning("Playing without sound: {}", Mix_GetError());
  return std::make_shared<SilentAudioDevice>();
}

}  // namespace Platform
