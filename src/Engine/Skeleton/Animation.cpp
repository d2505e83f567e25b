/*
 * Samples keyed values by a binary search for the first key later than the given time, so a key
 * takes effect exactly at its own time.
 */
#include "Engine/Skeleton/Animation.h"

#include <algorithm>

namespace Engine {
namespace {

float Eased(BoneKeys::Easing easing, float t) {
  switch (easing) {
    using enum BoneKeys::Easing;
    case Smooth:
      return glm::smoothstep(0.F, 1.F, t);
    case In:
      return t * t;
    case Out:
      return t * (2 - t);
    case Step:
      // Holds the earlier key's value until the next key is reached.
      return 0;
    case Linear:
      break;
  }
  return t;
}

}  // namespace

Vec2 BoneKeys::ValueAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  // With keys 10 at 1 s and 20 at 3 s, time 1.5 gives a fraction of 0.25: `Linear` yields 12.5,
  // `In` 10.625. The divisor is positive because `next` is strictly later than `time`.
  return glm::mix(last.value, next->value, Eased(last.toNext, (time - last.time) / (next->time - last.time)));
}

std::optional<AttachmentId> AttachmentKeys::ValueAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return std::nullopt;
  return std::prev(next)->attachment;
}

const Animation& Animation::Empty() {
  static const Animation empty{"<empty>"};
  return empty;
}

}  // namespace Engine
