/*
 * Starts a clip's sound on the first mix that gives it weight, and can silence the source
 * afterwards.
 */
#include "Game/Timeline/AudioOneShotTrack.h"

#include "Engine/Async/Waits.h"

namespace Corvel::Infrastructure {
namespace {

Task<> TurnOffAfter(Ref<AudioSource> source, float seconds) {
  co_await Delay(seconds);
  source->mute = true;
  source->Stop();
}

}  // namespace

void AudioOneShotMixer::Mix(AudioSource& source) {
  for (const Input& input : inputs) {
    // Weight is tested first, so a clip not yet reached is not recorded in `played_`.
    if (input.weight == 0 || !played_.insert(&input).second) continue;
    source.mute = false;
    source.PlayOneShot(input.settings.clip);
    if (input.settings.turnOffSourceOnCompletion) source.Spawn(TurnOffAfter(source, input.timing.duration));
  }
}

}  // namespace Corvel::Infrastructure
