#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Game/TaskPanel/TaskPanel.h"

namespace Content {

/// Gives `panel` its four options and its two keypads, in the lower half of `card`.
void AddInputMethods(TaskPanel& panel, SceneObject& card, Ref<ProblemsDisplay> display);

}  // namespace Content
