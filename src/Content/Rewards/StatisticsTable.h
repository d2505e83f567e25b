#pragma once

#include "Content/Vocabulary/Placement.h"

namespace Content {

/// The parents' table of answers under its seven tabs, 1180 by 560. It is meant to lie on paper.
Ref<SceneObject> StatisticsTable(SceneObject& parent);

}  // namespace Content
