#pragma once

#include <string>

#include "Game/Infrastructure/Build/BuildVersion.h"
#include "Game/Infrastructure/Build/ReleaseType.h"
#include "Game/Infrastructure/Build/Store.h"

/// The facts of this build, from the build settings. Each throws when its setting is not a valid value.
namespace Corvel::Infrastructure::AppBuildSettings {

Infrastructure::ReleaseType ReleaseType();
Infrastructure::Store Store();
BuildVersion Version();
std::string ApplicationIdentifier();

}  // namespace Corvel::Infrastructure::AppBuildSettings
