#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Game/Configuration/StartupDevelopmentDialog.h"

namespace Content {

/// Asks a tester for the remote configuration's environment.
Template<StartupDevelopmentDialog> EnvironmentDialog();

}  // namespace Content
