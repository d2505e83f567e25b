/*
 * Fetches the remote settings and spreads the answer through the game. InitializeAndFetchConfig
 * signs in, sends facts about the player and the build with the request, and passes what the cloud
 * service then holds to ApplyRemoteSettings. An answer from the server is stamped with the time,
 * loaded into the registered settings and reported to the analytics together with the experiment
 * entries. The registry does the work of updating the settings, so this code needs no list of
 * them.
 */
#include "Game/Configuration/RemoteConfigService.h"

#include "Engine/Core/Device.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/ICloudServices.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/Analytics/CrashReportingExtensions.h"
#include "Game/Configuration/GameSettings.h"
#include "Game/Configuration/RemoteConfigDumps.h"
#include "Game/Infrastructure/Build/AppBuildSettings.h"
#include "Game/Infrastructure/Variables/SettingsVariable.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"

namespace Corvel::Multiplication {
namespace {

// The stored time is found by this key alone: under another key LastUpdateTime would no longer see
// a time saved earlier.
constexpr const char* LastUpdateTimeKeyName = "RemoteConfigService.LastUpdateTime";
constexpr const char* ExperimentPropertyPrefix = "ZZExperiment.";

/// What the server may use to choose this player's values.
TextMap AppAttributes() {
  const LevelsProgressState& progress = GameState::Progress();
  // The date is sent as one number of the form yyyymmdd: year 2024, month 3 and day 7 give
  // 20240000 + 300 + 7 = 20240307. Later dates thus give greater numbers.
  const CivilTime installed = GameSettings::App::InstallDate().Civil();
  return {{"sectionId", std::to_string(progress.ActiveSectionId())},
          {"levelId", std::to_string(progress.ActiveLevelId())},
          {"completed_level_code", std::to_string(progress.ActiveLevelCode())},
          {"build_version_code", std::to_string(AppBuildSettings::Version().VersionCode())},
          {"identifier", AppBuildSettings::ApplicationIdentifier()},
          {"build_type", NameOf(AppBuildSettings::Store())},
          {"install_version_code", std::to_string(GameSettings::App::InstallAppVersion().VersionCode())},
          {"install_date", std::to_string(installed.year * 10'000 + installed.month * 100 + installed.day)}};
}

// Looks the attributes up by the keys that AppAttributes writes, so a key renamed there must be
// renamed here too. The arguments follow the placeholders in the text, where levelId comes before
// sectionId.
void LogFetch(const TextMap& attributes) {
  Log::Info(
      "[RemoteConfig]: Start fetching configs.\n"
      "AppAttributes: levelId: {}, sectionId: {}, levelCode: {}, build_version_code: {}, "
      "install_version_code: {}, install_date: {}, build_type: {}, identifier: {}\n"
      "UserAttributes: \n",
      attributes.At("levelId"), attributes.At("sectionId"), attributes.At("completed_level_code"),
      attributes.At("build_version_code"), attributes.At("install_version_code"),
      attributes.At("install_date"), attributes.At("build_type"), attributes.At("identifier"));
}

// Runs after the registry's reload, so that an entry which a setting has already put in the
// dictionary keeps the setting's text. Entries that are JSON null or come out as empty text are
// left out.
void AddExperimentPropertiesToDictionary(const RuntimeConfig& runtimeConfig, TextMap& dictionary) {
  for (const auto& [name, json] : runtimeConfig.entries) {
    if (!name.starts_with(ExperimentPropertyPrefix) || dictionary.Contains(name) || json == "null") continue;
    // A text goes without its quotes, and any other value as the JSON that it is.
    const std::string text = runtimeConfig.Get(name, json);
    if (!text.empty()) dictionary.Add(name, text);
  }
}

}  // namespace

RemoteConfigService::RemoteConfigService(std::shared_ptr<CloudServicesProvider> cloudServicesProvider,
                                         RemoteConfigEnvironment environment)
    : cloudServicesProvider_(std::move(cloudServicesProvider)), config_{std::move(environment)} {
  // Tests the member, because the parameter has been moved from by now.
  if (!cloudServicesProvider_) throw std::invalid_argument("cloudServicesProvider");
}

Task<> RemoteConfigService::InitializeAndFetchConfig(CancellationToken cancellationToken) {
  const std::string installId = co_await CrashReportingExtensions::GetInstallId();
  TextMap unreportedChanges;
  // Brings the settings up to the configuration at hand before any waiting. These changes are
  // dropped, so the report after the fetch lists only what differs from the values taken here.
  RemoteConfigRegistry::Instance().ReloadValuesForAllSettingsFromConfig(unreportedChanges);
  co_await cloudServicesProvider_->InitializeAndSignInAnonymously();

  // Built after the sign-in, so the attributes show the player's progress at the time of the
  // request, not at the start of the wait. The token reaches only the fetch below.
  const ConfigRequest request{installId, config_.environment.environmentId, AppAttributes()};
  LogFetch(request.attributes);
  co_await Service<ICloudServices>().FetchConfig(request, cancellationToken);
  ApplyRemoteSettings(Service<ICloudServices>().Config());
}

DateTime RemoteConfigService::LastUpdateTime() {
  return RoundTripDateTime::Read(LastUpdateTimeKeyName, {});
}

void RemoteConfigService::SetLastUpdateTime(DateTime time) {
  RoundTripDateTime::Write(LastUpdateTimeKeyName, time);
}

void RemoteConfigService::ApplyRemoteSettings(const RuntimeConfig& runtimeConfig) const {
  // A configuration of any other origin changes nothing here: no time is stored, no setting
  // reloaded and no report sent.
  if (runtimeConfig.origin != ConfigOrigin::Remote) return;
  Log::Info("[RemoteConfigReceivedFromServer]:\n{}", RuntimeConfigExtensions::DumpAllSettings(runtimeConfig));
  // Stored before the reload, so a subscriber that reacts to a changed setting already reads the
  // new time.
  SetLastUpdateTime(DateTime::UtcNow());
  OnSettingsUpdated(runtimeConfig);
  // Logged after the reload, to show the settings as they now stand; the first entry shows the
  // answer as received.
  Log::Info("[RemoteConfigSettings]:\n{}", RemoteConfigRegistryExtensions::DumpAllSettings(
                                               RemoteConfigRegistry::Instance(), config_.environment));
}

void RemoteConfigService::OnSettingsUpdated(const RuntimeConfig& runtimeConfig) const {
  // The report starts with these three entries and is sent even if no setting has changed.
  TextMap changes{{"assignmentId", runtimeConfig.assignmentId},
                  {"environmentId", runtimeConfig.environmentId},
                  {"environmentName", config_.environment.environmentName}};
  RemoteConfigRegistry::Instance().ReloadValuesForAllSettingsFromConfig(changes);
  AddExperimentPropertiesToDictionary(runtimeConfig, changes);
  AppAnalytics::RemoteConfig::RemoteConfigApplied(std::move(changes));
}

}  // namespace Corvel::Multiplication
