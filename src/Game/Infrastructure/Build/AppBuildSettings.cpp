/*
 * Turns the text of the build settings into typed facts, read afresh at each call. The release
 * type and the store go through EnumSetting, which throws UnusableBuildSetting for a name that the
 * enum lacks.
 */
#include "Game/Infrastructure/Build/AppBuildSettings.h"

#include "Engine/Core/Device.h"
#include "Engine/Services/BuildSettings.h"
#include "Game/Infrastructure/Build/BuildSettingsCheck.h"

namespace Corvel::Infrastructure::AppBuildSettings {
namespace {

const std::string& Setting(const std::string& name) {
  return Service<BuildSettings>().Get(name);
}

template <class Enum>
Enum EnumSetting(const std::string& name) {
  if (const auto value = EnumNamed<Enum>(Setting(name))) return *value;
  throw UnusableBuildSetting(name, Setting(name));
}

}  // namespace

Infrastructure::ReleaseType ReleaseType() {
  return EnumSetting<Infrastructure::ReleaseType>("releaseType");
}

Infrastructure::Store Store() {
  return EnumSetting<Infrastructure::Store>("store");
}

BuildVersion Version() {
  // One version is made of two settings, so a bad value in either can make this fail.
  return BuildVersion::Parse(Setting("version"), Setting("buildNumber"));
}

std::string ApplicationIdentifier() {
  return Setting("applicationIdentifier");
}

}  // namespace Corvel::Infrastructure::AppBuildSettings
