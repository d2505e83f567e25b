#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Game/App/Gate/ParentGateScenesGuard.h"

namespace Content {

/// Asks for a sum; in Japanese, for the year of birth.
Template<ParentGateScenesGuard> Gate();

/// In the top right corner. It is the only way to the parents' section, and leads through the gate.
void ParentsButton(SceneObject& screen);

}  // namespace Content
