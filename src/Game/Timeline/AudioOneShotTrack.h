#pragma once

#include <set>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Timeline/ClipTrack.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

struct AudioOneShotSettings {
  AudioClip clip;
  /// Mutes and stops the source once the clip's duration has passed, even if the timeline stopped earlier.
  bool turnOffSourceOnCompletion = false;
};

/// Plays each clip's sound when the playhead reaches it: once in a playback, also in one that loops.
class AudioOneShotMixer final : public TimelineClipMixer<AudioSource, AudioOneShotSettings> {
  void Mix(AudioSource& source) override;

  std::set<const Input*> played_;
};

using AudioOneShotClip = TimelineClip<AudioOneShotSettings>;
using AudioOneShotTrack = ClipTrack<AudioOneShotMixer>;

}  // namespace Corvel::Infrastructure
