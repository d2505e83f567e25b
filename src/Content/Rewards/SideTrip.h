#pragma once

#include <string>

#include "Content/Vocabulary/Placement.h"

namespace Content {

/// What every screen beside the map has: its music, the way back, and a report of how long it was open.
/// Answers the screen that holds the back button.
Ref<SceneObject> SideTrip(SceneObject& root, std::string analyticsName);

}  // namespace Content
