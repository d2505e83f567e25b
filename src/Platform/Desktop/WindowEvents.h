#pragma once

#include "Platform/Desktop/Window.h"

namespace Platform {

/// Hands what has happened to the window to the running application. A minimised window is a pause, and this
/// sleeps until it ends or the game quits.
void ForwardEvents(const Window& window);

}  // namespace Platform
