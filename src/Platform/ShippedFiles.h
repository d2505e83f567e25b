#pragma once

#include <filesystem>

#include "Engine/Core/Device.h"
#include "Engine/Services/Assets.h"

namespace Platform {

/// A damaged installation is found out at start, with the name of a file that it lacks, rather than by a
/// scene that breaks later on. The list holds every file that the build ships, one a line, by its name in
/// the assets folder. Throws an `AssetError` for the first that is missing, not a file, or cannot be read.
void CheckShippedFiles(const std::filesystem::path& folder, const std::filesystem::path& list);

/// Makes the `Assets` of that folder once it holds every file that this build ships.
Engine::Assets& MakeCheckedAssets(Engine::Device& device, const std::filesystem::path& folder);

}  // namespace Platform
