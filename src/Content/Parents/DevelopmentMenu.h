#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Game/App/Rating/RateUs.h"

namespace Content {

/// Opens the testers' tools, which are in English only. A build for the public does not show it.
Ref<SceneObject> DevelopmentMenuButton(SceneObject& screen, Ref<RateUs> rateUs);

}  // namespace Content
