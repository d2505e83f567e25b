#pragma once

#include <functional>

#include "Engine/Application.h"

namespace Platform {

/// Runs a game in a window until it quits, and gives the process's exit status. `start` registers the content
/// and starts the first scene. What keeps the game from running (no display, a missing asset, a second copy)
/// is told in one line on standard error.
int RunOnDesktop(const std::function<void(Engine::Application&)>& start);

}  // namespace Platform
