#pragma once

#include "Content/Assets/Scenes.h"
#include "Content/Vocabulary/Controls.h"

namespace Content {

Ref<Button> LeadsTo(Ref<Button> button, SceneReference scene, Ref<SceneLoader> loader = Scenes::Loader());
Ref<Button> LeadsBack(Ref<Button> button);

/// Lets a scene emerge from the colour of the loading screen instead of cutting in.
void OpeningCurtain(SceneObject& root);

}  // namespace Content
