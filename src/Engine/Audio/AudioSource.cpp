#include "Engine/Audio/AudioSource.h"

#include "Engine/Application.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Device.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

void AudioSource::Play() {
  PlayClip(Gain());
}

void AudioSource::PlayClip(float gain) {
  std::erase_if(sounds_, [](const Sound& sound) { return !sound.isOneShot; });
  if (!CanPlay(clip)) return;
  sounds_.push_back({Service<IAudioDevice>().Play(clip, loop, gain), false, true});
}

void AudioSource::PlayOneShot(const AudioClip& sound) {
  if (!CanPlay(sound)) return;
  sounds_.push_back(
      {Service<IAudioDevice>().Play(sound, false, Gain()), true, !AudioMixer::Instance().paused});
}

void AudioSource::Awake() {
  // A paused application runs no frames; the next one lets the sounds go on.
  untilDestroyed += Application::Current().pauseChanged.Subscribe([this](bool) {
    for (const Sound& sound : sounds_) sound.voice->SetPaused(true);
  });
}

void AudioSource::OnEnable() {
  // Whatever sets the mixer's levels may not have started yet, so the sound is unheard until the frame ends.
  if (playOnEnable) PlayClip(0);
}

void AudioSource::LateUpdate() {
  std::erase_if(sounds_, [](const Sound& sound) { return sound.voice->HasEnded(); });
  for (const Sound& sound : sounds_) {
    sound.voice->SetGain(Gain());
    sound.voice->SetPaused(sound.followsPause && AudioMixer::Instance().paused);
  }
}

bool AudioSource::CanPlay(const AudioClip& sound) const {
  return sound && IsEnabled() && Owner().IsActive();
}

float AudioSource::Gain() const {
  return mute ? 0 : AudioMixer::Instance().Gain(group);
}

}  // namespace Engine
