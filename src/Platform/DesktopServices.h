#pragma once

#include <filesystem>

#include "Engine/Core/Device.h"

namespace Platform {

/// Gives a device that has its `Assets` and `BuildSettings` all that needs neither window nor sound: stored
/// settings, clock, language, reporting, URL opener and network. The device holds the data folder for as long
/// as it lasts; if another holds it already, this throws with one line for the user.
void AddDesktopServices(Engine::Device& device, const std::filesystem::path& dataFolder);

}  // namespace Platform
