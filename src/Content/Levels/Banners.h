#pragma once

#include "Content/Levels/Trail.h"

// The large words with which a level begins and ends.

namespace Content {

/// Lets the name of the place and the number of the level drop in and leave again, in a stage's timeline.
void PlaceBanner(TimelinePlayer& timeline, const Place& place, int levelId);

/// A stage in which the koala and the monster rejoice at the goal.
void CelebrationStage(SceneObject& sequence, const Trail& trail);

}  // namespace Content
