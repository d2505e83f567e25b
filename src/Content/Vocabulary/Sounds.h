#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Timeline/TimelinePlayer.h"

namespace Content {

/// The mixer's groups. The last four lie under `Sfx`, so the sound switch silences them too.
namespace Bus {
inline constexpr const char* Music = "Music";
inline constexpr const char* Sfx = "Sfx";
inline constexpr const char* Ui = "UI";
inline constexpr const char* Environment = "Environment";
inline constexpr const char* Emotions = "Emotions";
inline constexpr const char* Actions = "Actions";
inline constexpr const char* FootSteps = "FootSteps";
}  // namespace Bus

void AddMixerGroups();

/// A source for one-shots, which sounds while `host` is active.
Ref<AudioSource> Speaker(SceneObject& host, const char* bus);
/// A step of a timeline.
void Sound(TimelinePlayer& timeline, AudioSource& speaker, const AudioClip& clip, float time = 0);
/// A sound that goes on when its button, or the whole scene, has gone.
void PlayUiSound(const AudioClip& clip);
/// The music of a scene. It plays on, unbroken, into the next scene that asks for the same.
void PlayMusic(const AudioClip& clip);

}  // namespace Content
