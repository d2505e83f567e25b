#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

/// One step of a critically damped spring, which takes about `smoothTime` to close in on `goal` and never
/// passes it. `velocity` is carried from step to step.
Vec2 SmoothDamp(Vec2 current, Vec2 goal, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace Engine
