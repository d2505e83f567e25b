#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/SceneObject.h"

namespace Content {

/// Invites parents to an interview or to the beta testers' club, and otherwise just thanks them.
Ref<SceneObject> BetaPanel(SceneObject& parent);

}  // namespace Content
