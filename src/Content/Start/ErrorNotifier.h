#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/SceneObject.h"

namespace Content {

/// Shows testers the log's errors in red, down the left edge of the window.
void ErrorNotifier(SceneObject& parent);

}  // namespace Content
