#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/SceneObject.h"

// The maker's other games. The buttons for children are there only when they are switched on remotely.
namespace Content {

Ref<SceneObject> YarrowdalePromotion(SceneObject& screen);

/// Whichever of the two games is switched on.
Ref<SceneObject> PromotionArea(SceneObject& screen);

/// For the parents' section: all the games that the build's store sells.
Ref<SceneObject> OtherGamesButton(SceneObject& parent);

}  // namespace Content
