#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/SceneObject.h"

namespace Content {

/// Lies behind the gate, so nothing in it asks again.
void ParentsScene(SceneObject& root);

}  // namespace Content
