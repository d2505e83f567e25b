#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/SceneObject.h"

namespace Content {

/// Fills `screen` with the pages of whichever mode is current, their title and the arrows that turn them.
void Atlas(SceneObject& screen);

}  // namespace Content
