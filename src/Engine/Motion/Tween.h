#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Motion/Ease.h"
#include "Engine/Motion/Spline.h"

/// Single movements that a flow awaits. They run in game time, land exactly on their end, and complete early,
/// without an error, when their target is destroyed.
namespace Engine::Tween {

struct Options {
  float delay = 0;
  Ease ease = Ease::Linear;
};

/// From where the target is now to a point in the world.
Task<> Position(Ref<SceneObject> target, Vec2 to, float seconds, Options options = {});

/// Between two percentages of the spline.
Task<> AlongSpline(Ref<SceneObject> target, Ref<Spline> spline, float from, float to, float seconds,
                   bool faceDirection = false, Options options = {});

/// Swings to and fro by up to `intensity`, dying down. However it ends, and however many shakes overlap, the
/// target comes to rest where it was.
Task<> Shake(Ref<SceneObject> target, Vec2 intensity, float seconds);

}  // namespace Engine::Tween
