#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/SceneObject.h"

namespace Content {

/// The stages that show the trick of the table of 0, 1, 10 or 11 over and over, until the child goes on.
void TutorialStages(SceneObject& sequence, int table);

}  // namespace Content
