#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Game/Problems/Curriculum.h"
#include "Game/Scenes/Map/MapSection.h"

namespace Content {

/// Larger than any usual window, which shows the middle of it.
inline const Vec2 MapPageSize{1680, 960};
/// The strip of paper between two pages, which is seen while they slide.
inline constexpr float MapPageGap = 28;

/// A hidden section of the map. `plan` must outlive it.
Ref<MapSection> MapPage(SceneObject& parent, const CurriculumSection& plan);

}  // namespace Content
