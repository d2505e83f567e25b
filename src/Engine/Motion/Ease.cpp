/*
 * Turns linear progress into eased progress. The ends are settled before the curves, so that
 * rounding cannot miss them.
 */
#include "Engine/Motion/Ease.h"

namespace Engine {
namespace {

// Dips to about -0.1 near t = 0.42 before it rises to 1. OutBack turns it round, and so peaks at
// about 1.1 near 0.58.
float WindUp(float t) {
  constexpr float TenPercentBack = 1.70158F;
  return t * t * (t + TenPercentBack * (t - 1));
}

}  // namespace

float Eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  const float t = progress;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::InOut:
      return t * t * (3 - 2 * t);
    case Ease::OutBack:
      return 1 - WindUp(1 - t);
    case Ease::InBack:
      return WindUp(t);
    // Arrival has been answered above, so until then the share is 0.
    case Ease::Step:
      break;
  }
  return 0;
}

}  // namespace Engine
