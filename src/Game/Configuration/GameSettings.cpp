/*
 * Reads and writes facts about this installation in the settings store, and decides whether the
 * onboarding video is shown. The new-install flag, version and date are kept under fixed keys,
 * while the first-run flag lives only in memory. IsNeedToBeShown depends on that flag, so
 * SetIsFirstAppRun(true) must come before it in a run that should count as the first.
 */
#include "Game/Configuration/GameSettings.h"

#include "Engine/Core/Slots.h"
#include "Engine/Locale/Localization.h"
#include "Engine/Services/SettingsStore.h"
#include "Game/Configuration/RemoteConfig.h"
#include "Game/Game.h"
#include "Game/Infrastructure/Variables/SettingsVariable.h"
#include "Game/Localization/LocaleExtensions.h"

namespace Corvel::Multiplication::GameSettings::App {
namespace {

// Changing a key would make existing installations read the defaults again.
constexpr const char* PreferenceKey = "App.IsNewInstall";
constexpr const char* InstallAppVersionCodeSettingKey = "App.InstallVersionCode";
constexpr const char* InstallAppVersionDate = "App.InstallDate";

bool& FirstRunFlag() {
  return Lazy([] { return false; });
}

}  // namespace

bool IsNewInstall() {
  // With nothing stored yet, the installation counts as new.
  return StoredSettings().GetBool(PreferenceKey, true);
}

void SetIsNewInstall(bool isNew) {
  StoredSettings().SetBool(PreferenceKey, isNew);
}

BuildVersion InstallAppVersion() {
  const int firstVersion = BuildVersion{.major = 1}.VersionCode();
  return BuildVersion::FromVersionCode(
      StoredSettings().GetEncryptedInt(InstallAppVersionCodeSettingKey, firstVersion));
}

void SetInstallAppVersion(const BuildVersion& version) {
  StoredSettings().SetEncryptedInt(InstallAppVersionCodeSettingKey, version.VersionCode());
}

DateTime InstallDate() {
  return RoundTripDateTime::Read(InstallAppVersionDate, {});
}

void SetInstallDate(DateTime date) {
  RoundTripDateTime::Write(InstallAppVersionDate, date);
}

bool IsFirstAppRun() {
  return FirstRunFlag();
}

void SetIsFirstAppRun(bool isFirst) {
  FirstRunFlag() = isFirst;
}

}  // namespace Corvel::Multiplication::GameSettings::App

namespace Corvel::Multiplication::GameSettings::OnboardingVideo {

bool IsLocalizedForCurrentSelectedLanguage() {
  return LocaleExtensions::IsEnglishLocale(Localization::Instance().SelectedLocale());
}

bool IsNeedToBeShown() {
  // The remote switch defaults to false, so the video stays hidden until a configuration enables
  // it.
  return App::IsFirstAppRun() && IsLocalizedForCurrentSelectedLanguage() &&
         Game::Instance().RemoteConfig().onboardingVideo.isEnabled.Value();
}

}  // namespace Corvel::Multiplication::GameSettings::OnboardingVideo
