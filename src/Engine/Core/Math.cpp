/*
 * Builds, inverts and measures 2D transforms stored as two axes and an origin.
 */
#include "Engine/Core/Math.h"

#include <cmath>

namespace Engine {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const Vec2 right{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
  return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  // Taking absolute values adds up the reach of both axes: a unit square turned by 45 degrees gets
  // sides of about 1.41.
  return Rect::Around(Point(rect.Center()),
                      glm::abs(xAxis) * rect.Size().x + glm::abs(yAxis) * rect.Size().y);
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0) return {{}, {}, {}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  // Needs the inverted axes, so it comes after them; it makes `Point` send the old origin back to
  // zero.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

float AngleOf(Vec2 direction) {
  return glm::degrees(std::atan2(direction.y, direction.x));
}

}  // namespace Engine
