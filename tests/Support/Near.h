#pragma once

#include <gmock/gmock.h>

#include "Engine/Core/Math.h"

/// `EXPECT_THAT(point, IsNear(3, 4))`, to a tenth of a pixel.
MATCHER_P2(IsNear, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(arg, Engine::Vec2(x, y)) < 0.1F;
}
