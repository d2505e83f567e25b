/*
 * Sets up the mixer's groups and plays sounds through sources that each belong to one of them. A
 * speaker on a scene's object falls silent with it, whereas interface sounds and music use two
 * lasting sources that are made when first needed.
 */
#include "Content/Vocabulary/Sounds.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Slots.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Timeline/AudioOneShotTrack.h"

namespace Content {
namespace {

Ref<AudioSource> LastingSpeaker(const char* bus) {
  // Hangs from the scene manager's stage and not from an object of the scene, which lets it sound
  // on through a change of scene.
  return Speaker(SceneManager::Instance().Stage().AddChild(bus), bus);
}

}  // namespace

void AddMixerGroups() {
  AudioMixer& mixer = AudioMixer::Instance();
  for (const char* bus : {Bus::Music, Bus::Sfx, Bus::Ui}) mixer.AddGroup(bus);
  // These name Sfx as their parent, so the loop that adds Sfx runs first.
  for (const char* bus : {Bus::Environment, Bus::Emotions, Bus::Actions, Bus::FootSteps}) {
    mixer.AddGroup(bus, 0, Bus::Sfx);
  }
}

Ref<AudioSource> Speaker(SceneObject& host, const char* bus) {
  auto source = host.Add<AudioSource>();
  source->group = bus;
  return source;
}

void Sound(TimelinePlayer& timeline, AudioSource& speaker, const AudioClip& clip, float time) {
  timeline.Add<AudioOneShotTrack>(speaker).Clip(time, 0.05F, {clip});
}

void PlayUiSound(const AudioClip& clip) {
  Lazy([] { return LastingSpeaker(Bus::Ui); })->PlayOneShot(clip);
}

void PlayMusic(const AudioClip& clip) {
  AudioSource& jukebox = Lazy([] { return LastingSpeaker(Bus::Music); });
  // The exchange stores the new clip and yields the old one. Asking for the clip that is already
  // set returns before `Play`, which would start it again.
  if (std::exchange(jukebox.clip, clip) == clip) return;
  jukebox.loop = true;
  jukebox.Play();
}

}  // namespace Content
