#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/SceneManager.h"

namespace Content {

/// Registers the last level of each plan: a party with all of its monsters, and a photo of them together.
void RegisterFinaleScenes(SceneManager& scenes);

}  // namespace Content
