#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/SceneObject.h"

namespace Content {

/// The first scene. It looks like the loading scene, and brings all that lives for the whole run.
void StartUpScene(SceneObject& root);

}  // namespace Content
