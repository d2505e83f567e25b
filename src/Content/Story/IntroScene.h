#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/SceneObject.h"

namespace Content {

/// The koala tells why it sets out, and shows how the trail is cleared.
void IntroScene(SceneObject& root);

}  // namespace Content
