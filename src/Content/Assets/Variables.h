#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Game/Infrastructure/Variables/SettingsVariable.h"

/// The variables that several scenes share. One that a single area uses is declared in that area.
namespace Content::Variables {

/// The section shown on the map, from 0; negative until the map has been shown in this run.
Ref<GlobalIntegerVariable> SelectedSectionIndex();
/// The level being played, from 0; negative until one has been chosen.
Ref<GlobalIntegerVariable> SelectedLevelIndex();
Ref<GlobalIntegerVariable> CurrentActionIndex();
Ref<GlobalIntegerVariable> Lives();
Ref<GlobalIntegerVariable> CurrentProblemIndex();
Ref<GlobalBoolVariable> LastLevelCompleted();
Ref<GlobalFloatVariable> LoadingProgress();

/// Of one of the mixer's groups, from 0 to 1.
Ref<GlobalFloatVariable> Volume(const std::string& bus);

Ref<SettingsBoolVariable> GameCompleted();
Ref<SettingsBoolVariable> MusicOn();
Ref<SettingsBoolVariable> SoundOn();
Ref<SettingsBoolVariable> MaxFrameRate();
Ref<SettingsBoolVariable> UseNewKeypad();
Ref<SettingsBoolVariable> ProceedOnFail();
/// For testers: a level first asks at which action to begin.
Ref<SettingsBoolVariable> ActionPickerOn();

}  // namespace Content::Variables
