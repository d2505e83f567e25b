#pragma once

#include <functional>

#include "Engine/Application.h"
#include "Engine/Services/BuildSettings.h"

namespace Platform {

/// Runs a game in a window until it quits, and gives the process's exit status. `check` refuses build
/// settings that the game cannot use by throwing, before the device's services are opened. `start` registers
/// the content and starts the first scene. What keeps the game from running (no display, a missing asset, a
/// setting, a second copy, a scene that cannot be built) is told in one line on standard error.
int RunOnDesktop(const std::function<void(Engine::Application&)>& start,
                 const std::function<void(const Engine::BuildSettings&)>& check = {});

}  // namespace Platform
