#pragma once

#include <optional>

#include "Content/Assets/Scenes.h"
#include "Content/Vocabulary/Controls.h"

namespace Content {

Ref<Button> LeadsTo(Ref<Button> button, SceneReference scene, Ref<SceneLoader> loader = Scenes::Loader());
Ref<Button> LeadsBack(Ref<Button> button);

/// Lets a scene emerge from the colour of the loading screen instead of cutting in.
void OpeningCurtain(SceneObject& root);

/// The picture that the loading scene is showing. A load is over in a few frames, in which it would only
/// flash, so the curtain takes it over and sees it off.
std::optional<Picture>& LoadingPicture();
inline const Vec2 LoadingPicturePlace{0, 50};

}  // namespace Content
