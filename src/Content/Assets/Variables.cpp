/*
 * Defines the shared variables as named assets, each with the value it is first made with.
 * SharedAsset keeps them by type and name, so scenes that call the same function read and write
 * one object. The value given here counts only on the first call in a run; later calls return the
 * variable as it then stands.
 */
#include "Content/Assets/Variables.h"

#include "Content/Assets/SharedAsset.h"

namespace Content::Variables {

// Real indices start at 0, so -1 can mean that nothing is chosen. A level scene stores its ids
// less one: section 1 becomes 0.
Ref<GlobalIntegerVariable> SelectedSectionIndex() {
  return SharedAsset<GlobalIntegerVariable>("SelectedSectionIndex", -1);
}

Ref<GlobalIntegerVariable> SelectedLevelIndex() {
  return SharedAsset<GlobalIntegerVariable>("SelectedLevelIndex", -1);
}

Ref<GlobalIntegerVariable> CurrentActionIndex() {
  return SharedAsset<GlobalIntegerVariable>("CurrentActionIndex", 0);
}

Ref<GlobalIntegerVariable> Lives() {
  return SharedAsset<GlobalIntegerVariable>("Lives", 3);
}

Ref<GlobalIntegerVariable> CurrentProblemIndex() {
  return SharedAsset<GlobalIntegerVariable>("CurrentProblemIndex", 0);
}

Ref<GlobalBoolVariable> LastLevelCompleted() {
  return SharedAsset<GlobalBoolVariable>("LastLevelCompleted", false);
}

Ref<GlobalFloatVariable> LoadingProgress() {
  return SharedAsset<GlobalFloatVariable>("LoadingProgress", 0.F);
}

// The bus is part of the key, so "Music" gives "MusicVolume" and each bus has a variable of its
// own, made at full volume.
Ref<GlobalFloatVariable> Volume(const std::string& bus) {
  return SharedAsset<GlobalFloatVariable>(bus + "Volume", 1.F);
}

Ref<SettingsBoolVariable> GameCompleted() {
  return SharedAsset<SettingsBoolVariable>("GameCompleted", false);
}

Ref<SettingsBoolVariable> MusicOn() {
  return SharedAsset<SettingsBoolVariable>("MusicOn", true);
}

Ref<SettingsBoolVariable> SoundOn() {
  return SharedAsset<SettingsBoolVariable>("SoundOn", true);
}

Ref<SettingsBoolVariable> MaxFrameRate() {
  return SharedAsset<SettingsBoolVariable>("MaxFrameRate", false);
}

Ref<SettingsBoolVariable> UseNewKeypad() {
  return SharedAsset<SettingsBoolVariable>("UseNewKeypad", true);
}

Ref<SettingsBoolVariable> ProceedOnFail() {
  return SharedAsset<SettingsBoolVariable>("ProceedOnFail", false);
}

Ref<SettingsBoolVariable> ActionPickerOn() {
  return SharedAsset<SettingsBoolVariable>("ActionPickerOn", false);
}

}  // namespace Content::Variables
