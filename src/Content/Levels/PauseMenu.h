#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Ui/Button.h"

namespace Content {

/// In the top left corner of its parent.
Ref<Button> PauseButton(SceneObject& parent);

/// Shows itself while the application is paused.
void PauseMenu(SceneObject& root);

}  // namespace Content
