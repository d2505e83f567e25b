#pragma once

#include <string>

#include "Game/Infrastructure/Variables/SettingsVariable.h"

namespace Corvel::Infrastructure {

/// Turns the volume variables (0 to 1) and the player's two switches into levels of the mixer. The levels
/// that it finds at its start count as full volume, so it belongs on an object that is made once and kept.
class AudioManager final : public Component {
 public:
  static constexpr float LowerVolumeBound = -80;

  Ref<SettingsBoolVariable> musicOnOffState;
  /// Silences the sound effects and the user interface, and with them any group that the mixer puts below.
  Ref<SettingsBoolVariable> sfxOnOffState;

  Ref<GlobalFloatVariable> musicMixerVolume;
  Ref<GlobalFloatVariable> sfxMixerVolume;
  Ref<GlobalFloatVariable> uiMixerVolume;
  Ref<GlobalFloatVariable> environmentMixerVolume;
  Ref<GlobalFloatVariable> emotionsMixerVolume;
  Ref<GlobalFloatVariable> actionsMixerVolume;
  Ref<GlobalFloatVariable> footStepsMixerVolume;

  std::string musicVolumeParameterName = "Music.Volume";
  std::string sfxVolumeParameterName = "Sfx.Volume";
  std::string uiVolumeParameterName = "UI.Volume";
  std::string environmentVolumeParameterName = "Environment.Volume";
  std::string emotionsVolumeParameterName = "Emotions.Volume";
  std::string actionsVolumeParameterName = "Actions.Volume";
  std::string footstepsVolumeParameterName = "FootSteps.Volume";

  static void SetVolume(const std::string& parameterName, float upperBoundValue, float value);

 private:
  void Start() override;
  void Drive(const std::string& parameterName, const Observable<float>& volume);
};

}  // namespace Corvel::Infrastructure
