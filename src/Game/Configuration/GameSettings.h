#pragma once

#include "Engine/Core/DateTime.h"
#include "Game/Infrastructure/Build/BuildVersion.h"

/// Facts about this installation, written once by its first run.
namespace Corvel::Multiplication::GameSettings::App {

bool IsNewInstall();
void SetIsNewInstall(bool isNew);

/// 1.0.0.0 until it is stored.
BuildVersion InstallAppVersion();
void SetInstallAppVersion(const BuildVersion& version);

/// Universal time; the earliest date until it is stored.
DateTime InstallDate();
void SetInstallDate(DateTime date);

/// Not stored: it lasts until the first run ends.
bool IsFirstAppRun();
void SetIsFirstAppRun(bool isFirst);

}  // namespace Corvel::Multiplication::GameSettings::App

namespace Corvel::Multiplication::GameSettings::OnboardingVideo {

bool IsLocalizedForCurrentSelectedLanguage();
/// On the first run, in a language that has the video, if the remote configuration says so.
bool IsNeedToBeShown();

}  // namespace Corvel::Multiplication::GameSettings::OnboardingVideo
