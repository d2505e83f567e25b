/*
 * Measures the window from its middle and moves waiting points outwards, so that a window larger
 * than the design does not reveal them early.
 */
#include "Content/Vocabulary/Placement.h"

#include "Engine/Drawing/View.h"

namespace Content {

Vec2 WindowReach(float zoom) {
  return View::Current().size / (2 * zoom);
}

Vec2 OutOfSight(Vec2 point, float zoom) {
  const Vec2 design = View::DesignSize / (2 * zoom);
  // Clamped at zero, so a window that sees less than the design along an axis never pulls a point
  // inwards.
  const Vec2 farther = glm::max(WindowReach(zoom) - design, 0.F);
  for (int axis = 0; axis < 2; ++axis) {
    // With a design reach of 500 and a window reach of 600, 550 becomes 650 and -550 becomes -650,
    // while 500 itself stays.
    if (std::abs(point[axis]) > design[axis]) point[axis] += std::copysign(farther[axis], point[axis]);
  }
  return point;
}

}  // namespace Content
