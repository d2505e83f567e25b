#pragma once

#include "Content/Levels/Trail.h"
#include "Game/Inventory/InventoryAssets.h"
#include "Game/Problems/LevelDescriptor.h"

// What there is to win in the levels, as `rewards.json` lists it.

namespace Content {

/// A stage in which a candy jumps out of what stood before the koala, and its coins fly to `coinCounter`.
Ref<TimelinePlayer> CandyStage(SceneObject& sequence, const Trail& trail, SceneObject& coinCounter);

/// The hidden item of a level, if it has one that the child has not found yet.
Ref<InventoryItemAsset> ItemToFind(LevelDescriptor level);

/// Puts a gum ball machine at the goal, with the stages in which a touch makes it give up `item`.
void GumBallStages(SceneObject& sequence, const Trail& trail, Ref<InventoryItemAsset> item);

}  // namespace Content
