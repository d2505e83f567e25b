#pragma once

#include <vector>

namespace Engine {

/// A function drawn through keys, with a cubic Hermite segment between each two. It holds its end values
/// outside them, and is 0 without any.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  /// In order of time.
  std::vector<Key> keys;

  /// The straight line from (0, 0) to (1, 1).
  static Curve Linear() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }

  float Evaluate(float time) const;
};

}  // namespace Engine
