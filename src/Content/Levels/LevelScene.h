#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/SceneManager.h"

namespace Content {

/// Registers `Scenes::Level` for every level but the finale. Each is built for the mode it is loaded in.
void RegisterLevelScenes(SceneManager& scenes);

}  // namespace Content
