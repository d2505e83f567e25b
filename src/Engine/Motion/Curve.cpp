/*
 * Evaluates a curve by finding the two keys around a time and blending their values and tangents.
 */
#include "Engine/Motion/Curve.h"

#include <algorithm>

namespace Engine {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key later than `time`, so `span` below is above zero even where keys share a time;
  // of those, the last one counts.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;

  const float span = next->time - last.time;
  const float t = (time - last.time) / span;
  const float rest = 1 - t;
  // Tangents are slopes per unit of time, hence the factor `span`. For Linear at 0.25 this is
  // 0.09375, which with the 0.15625 of the blend below makes 0.25.
  const float bend = span * t * rest * (last.outTangent * rest - next->inTangent * t);
  return last.value + (next->value - last.value) * t * t * (3 - 2 * t) + bend;
}

}  // namespace Engine
