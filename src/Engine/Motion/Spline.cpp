/*
 * Converts a percentage of the length into a knot parameter by means of a table of measured
 * distances, and the parameter into a point on a Catmull-Rom curve. The table is rebuilt on demand
 * when the knots or the number of segments have changed. Points are computed in the object's
 * space, and the public queries for position and direction bring them into the world.
 */
#include "Engine/Motion/Spline.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace Engine {
namespace {

constexpr int StepsPerSegment = 64;

}  // namespace

Vec2 Spline::PositionAt(float percentage) const {
  return Owner().WorldTransform().Point(PointAt(ParameterAt(percentage)));
}

Vec2 Spline::DirectionAt(float percentage) const {
  constexpr float Nudge = 0.002F;
  const float parameter = ParameterAt(percentage);
  // The chord between two points close to either side. At the ends of an open path PointAt clamps
  // one of them, which leaves a shorter, one-sided chord.
  const Vec2 chord =
      Owner().WorldTransform().Direction(PointAt(parameter + Nudge) - PointAt(parameter - Nudge));
  return chord == Vec2() ? Vec2(1, 0) : glm::normalize(chord);
}

// Knot i is sample i * StepsPerSegment of the table. On a closed path the index after the last
// knot gives 1, the full round; an index beyond the table throws std::out_of_range.
float Spline::PercentageOfKnot(std::size_t index) const {
  const float distance = Distances().at(index * StepsPerSegment);
  return distance > 0 ? distance / Length() : 0;
}

void Spline::Place(SceneObject& target, float percentage, bool faceDirection) const {
  target.SetWorldPosition(PositionAt(percentage));
  if (!faceDirection) return;
  // Through the parent's transform, so that it also holds under a mirrored one.
  const auto parent = target.Parent();
  const Affine toParent = parent ? parent->WorldTransform().Inverse() : Affine();
  target.rotation = AngleOf(toParent.Direction(DirectionAt(percentage)));
}

// Finds the two samples around the distance and interpolates: with samples at 0, 2 and 5, a
// distance of 3 lies at step 1 + 1/3.
float Spline::ParameterAt(float percentage) const {
  const std::vector<float>& distances = Distances();
  const float distance = (closed ? glm::fract(percentage) : Clamp01(percentage)) * distances.back();
  // The first sample beyond the distance, so the divisor below is not zero even where knots
  // coincide. There is none at the very end or on a path without length.
  const auto next = std::ranges::upper_bound(distances, distance);
  if (next == distances.end()) return static_cast<float>(Segments());
  const auto last = std::prev(next);
  const float steps = static_cast<float>(last - distances.begin()) + (distance - *last) / (*next - *last);
  return steps / StepsPerSegment;
}

Vec2 Spline::PointAt(float parameter) const {
  if (knots.empty()) return {};
  if (!closed) parameter = glm::clamp(parameter, 0.F, static_cast<float>(Segments()));
  const int index = static_cast<int>(glm::floor(parameter));
  // The curve runs from the second to the third of these knots; the outer two only shape it.
  return glm::catmullRom(Knot(index - 1), Knot(index), Knot(index + 1), Knot(index + 2),
                         glm::fract(parameter));
}

Vec2 Spline::Knot(int index) const {
  const int count = static_cast<int>(knots.size());
  // A closed path wraps round. The index can be as low as -2, just before the start, and twice the
  // count lifts that to 0 or more even with one knot. An open path repeats its end knots.
  return knots[closed ? (index + 2 * count) % count : std::clamp(index, 0, count - 1)];
}

int Spline::Segments() const {
  // Four knots make three segments, or four if closed; no knots make none.
  return std::max(static_cast<int>(knots.size()) - (closed ? 0 : 1), 0);
}

const std::vector<float>& Spline::Distances() const {
  const int steps = Segments() * StepsPerSegment;
  // The knots are public, so a change shows only by comparison. The size reveals a switched
  // `closed`, and also makes the first call build the table, so that it holds at least the 0 of
  // the start.
  if (measuredKnots_ == knots && std::ssize(distances_) == steps + 1) return distances_;

  measuredKnots_ = knots;
  distances_ = {0};
  const auto point = [this](int step) { return PointAt(static_cast<float>(step) / StepsPerSegment); };
  // Sums straight chords, so the length is a close approximation from below.
  for (int step = 0; step < steps; ++step) {
    distances_.push_back(distances_.back() + glm::distance(point(step), point(step + 1)));
  }
  return distances_;
}

}  // namespace Engine
