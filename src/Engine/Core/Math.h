#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace Engine {

/// A point or a size in design pixels; y points up.
using Vec2 = glm::vec2;

struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.F, center + size / 2.F}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.F; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// A 2D transform, given by where it puts the two unit axes and the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{};

  /// Scales first, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

  Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Point(Vec2 p) const { return origin + Direction(p); }
  /// The smallest upright rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const;

  /// Negative for a transform that mirrors, zero for one that flattens.
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  Vec2 Scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }
  /// A flattening transform has no inverse; it gives the one that sends everything to the origin.
  Affine Inverse() const;

  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
  }
};

/// The angle of a direction in degrees, counter-clockwise from the x axis.
float AngleOf(Vec2 direction);

inline float Clamp01(float value) {
  return glm::clamp(value, 0.F, 1.F);
}

}  // namespace Engine
