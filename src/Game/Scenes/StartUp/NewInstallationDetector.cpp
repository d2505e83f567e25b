/*
 * Does the one-time bookkeeping of a new installation: it resets the mode dialog's flag, reports
 * the installation and records the first run, the version and the date. The new-install setting
 * gates it all, so once that is cleared, later calls return at once.
 */
#include "Game/Scenes/StartUp/NewInstallationDetector.h"

#include "Engine/Core/Device.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Unhandled.h"
#include "Engine/Services/IAndroidBridge.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/Configuration/GameSettings.h"
#include "Game/Infrastructure/Build/AppBuildSettings.h"
#include "Game/Infrastructure/Extensions/StringExtensions.h"
#include "Game/Scenes/Modes/GameModeSelectionDialog.h"

namespace Corvel::Multiplication {

void NewInstallationDetector::CheckAndUpdateState() {
  try {
    if (!GameSettings::App::IsNewInstall()) return;
    GameModeSelectionDialog::SetWasShownAtAppStartup(false);
    AppAnalytics::Workflow::ApplicationInstalled(IsGooglePlayTestLab());
    // Cleared only after the report, so if a step above throws, the next call tries again. A
    // failure below this line is not retried.
    GameSettings::App::SetIsNewInstall(false);
    GameSettings::App::SetIsFirstAppRun(true);
    GameSettings::App::SetInstallAppVersion(AppBuildSettings::Version());
    GameSettings::App::SetInstallDate(DateTime::UtcNow());
  } catch (...) {
    Log::Error("[NewInstallationDetector]: {}", Describe(std::current_exception()));
  }
}

bool NewInstallationDetector::IsGooglePlayTestLab() {
  try {
    // Tested first, so that builds for other stores do not ask the Android bridge.
    if (AppBuildSettings::Store() != Store::GooglePlay) return false;
    const auto setting = Service<IAndroidBridge>().SystemSetting("firebase.test.lab");
    // A missing setting counts as false.
    return setting && StringExtensions::EqualsIgnoringCase(*setting, "true");
  } catch (...) {
    return false;
  }
}

}  // namespace Corvel::Multiplication
