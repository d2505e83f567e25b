#pragma once

#include "Content/Levels/Trail.h"

namespace Content {

/// The stages in which a touch on the monster at the goal takes its album photo. They hide `controls`.
void PhotoStages(SceneObject& sequence, const Trail& trail, SceneObject& controls);

}  // namespace Content
