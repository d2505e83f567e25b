#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Game/Problems/Curriculum.h"
#include "Game/Scenes/Map/MapPoint.h"

namespace Content {

/// The round button of a level, at a percentage of the road. Its halo and flag lie on the road's object,
/// and so behind whoever travels there.
Ref<MapPoint> LevelPoint(SceneObject& page, const CurriculumLevel& level, Ref<Spline> road, float percentage);

}  // namespace Content
