#include "Content/Vocabulary/Placement.h"

#include "Engine/Drawing/View.h"

namespace Content {

Vec2 WindowReach(float zoom) {
  return View::Current().size / (2 * zoom);
}

Vec2 OutOfSight(Vec2 point, Vec2 margin, float zoom) {
  const Vec2 design = View::DesignSize / 2.F;
  const Vec2 window = WindowReach(zoom) + margin;
  for (int axis = 0; axis < 2; ++axis) {
    const float distance = std::abs(point[axis]);
    if (distance > design[axis]) point[axis] = std::copysign(std::max(distance, window[axis]), point[axis]);
  }
  return point;
}

}  // namespace Content
