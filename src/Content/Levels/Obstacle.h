#pragma once

#include "Content/Levels/Trail.h"

namespace Content {

/// Something that blocks the trail before a stop, until the hammer breaks it.
struct Obstacle {
  int stop;
  Ref<SceneObject> body;
  /// While this is active, the monster peeks from behind the body.
  Ref<SceneObject> hiding;
  /// One of the pieces that it breaks into.
  Picture piece;
};

/// Where the monster is while it hides before a stop.
Vec2 HidingPlace(int stop);

/// `variation` picks one of the place's obstacles. The monster hides behind it from the start of `sequence`.
Obstacle BlockTrail(SceneObject& sequence, const Trail& trail, int stop, int variation);

void ApproachStage(SceneObject& sequence, const Trail& trail, const Obstacle& obstacle);
/// Has the koala think, cheer and droop while `stage` asks its problems.
void Ponder(SceneObject& stage, const Trail& trail, const Obstacle& obstacle);
void SwingStage(SceneObject& sequence, const Trail& trail, const Obstacle& obstacle);

}  // namespace Content
