#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Game/App/Rating/RateUs.h"

namespace Content {

/// Opens the testers' tools, in English only, at a double tap. A build for the public does not show it.
Ref<SceneObject> DevelopmentMenuButton(SceneObject& screen, Ref<RateUs> rateUs);

}  // namespace Content
