#pragma once

#include "Content/World/Place.h"
#include "Engine/Scene/SceneObject.h"

namespace Content {

/// The height at which feet stand on the trail.
inline constexpr float TrailHeight = -268;

struct SceneryPlan {
  /// Chooses the kind of road and which plants stand where.
  int variation = 0;
  /// How far to the right of the origin the camera will travel.
  float length = 0;
  /// Where the sun stands, clear of whatever the scene puts into the sky.
  Vec2 sun{-270, 240};
};

/// A place seen from the side, in layers that lag behind the camera the farther away they are.
void Scenery(SceneObject& parent, const Place& place, SceneryPlan plan = {});

/// What the camera of a place magnifies by, which leaves a margin for its shake.
inline constexpr float SceneryZoom = 1.03F;

/// The camera that looks at a place, and can be shaken.
Ref<SceneObject> SceneryCamera(SceneObject& world);

}  // namespace Content
