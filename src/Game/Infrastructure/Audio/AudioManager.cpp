/*
 * Connects each volume variable to a parameter of the audio mixer. Start calls Drive for each
 * pair, which notes the parameter's present level as the upper bound and then passes every value
 * on to SetVolume.
 */
#include "Game/Infrastructure/Audio/AudioManager.h"

#include <cmath>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Reactive/Operators.h"

namespace Corvel::Infrastructure {
namespace {

// While the gate is off the result is 0, but the variable keeps its value, so switching on again
// restores the volume.
Observable<float> Gated(const GlobalFloatVariable& volume, const SettingsBoolVariable& gate) {
  return CombineLatest(volume.Observe(), gate.Observe(),
                       [](float value, bool on) { return on ? value : 0.F; });
}

}  // namespace

// Maps 0 to 1 evenly onto the levels from LowerVolumeBound to the upper bound: with an upper bound
// of -10, a value of 0.5 gives -45. Values outside the range are clamped.
void AudioManager::SetVolume(const std::string& parameterName, float upperBoundValue, float value) {
  AudioMixer::Instance().SetFloat(parameterName,
                                  std::lerp(LowerVolumeBound, upperBoundValue, Clamp01(value)));
}

void AudioManager::Start() {
  Drive(musicVolumeParameterName, Gated(musicMixerVolume, musicOnOffState));
  Drive(sfxVolumeParameterName, Gated(sfxMixerVolume, sfxOnOffState));
  Drive(uiVolumeParameterName, Gated(uiMixerVolume, sfxOnOffState));
  Drive(environmentVolumeParameterName, environmentMixerVolume->Observe());
  Drive(emotionsVolumeParameterName, emotionsMixerVolume->Observe());
  Drive(actionsVolumeParameterName, actionsMixerVolume->Observe());
  Drive(footstepsVolumeParameterName, footStepsMixerVolume->Observe());
}

void AudioManager::Drive(const std::string& parameterName, const Observable<float>& volume) {
  // Read before subscribing, because SetVolume overwrites this same parameter.
  const float upperBound = AudioMixer::Instance().GetFloat(parameterName);
  untilDestroyed += volume.Subscribe([=](float value) { SetVolume(parameterName, upperBound, value); });
}

}  // namespace Corvel::Infrastructure
