#pragma once

#include <cstddef>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// A smooth path through its knots (uniform Catmull-Rom). A place on it is a "percentage" of its length, from
/// 0 to 1, so equal steps cover equal distances. Other percentages are clamped, or wrapped if it is closed.
class Spline final : public Component {
 public:
  /// In the object's own space.
  std::vector<Vec2> knots;
  bool closed = false;

  /// In the world.
  Vec2 PositionAt(float percentage) const;
  /// A unit vector in the world; to the right where the path has no direction.
  Vec2 DirectionAt(float percentage) const;
  float PercentageOfKnot(std::size_t index) const;
  /// In the object's own space.
  float Length() const { return Distances().back(); }

  /// Puts an object on the path, and turns its x axis along it if asked to.
  void Place(SceneObject& target, float percentage, bool faceDirection = false) const;

 private:
  // A "parameter" counts knots: 1.5 lies between the second and the third.
  float ParameterAt(float percentage) const;
  Vec2 PointAt(float parameter) const;
  Vec2 Knot(int index) const;
  int Segments() const;
  /// From the start to each of many evenly spaced parameters.
  const std::vector<float>& Distances() const;

  mutable std::vector<Vec2> measuredKnots_;
  mutable std::vector<float> distances_;
};

}  // namespace Engine
