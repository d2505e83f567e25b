/*
 * Plays a show or hide timeline as a count crosses `state`: with 3, the counts 3, 2, 1 hide it
 * once, at 2.
 */
#include "Game/TaskPanel/Indicator.h"

#include "Engine/Reactive/Operators.h"

namespace Corvel::Multiplication {

void Indicator::Start() {
  const auto isVisible = currentState->Observe().Select([this](int count) { return count >= state; });
  untilDestroyed += DistinctUntilChanged(isVisible).Subscribe([this](bool visible) {
    (visible ? hideAnimationTimeline : showAnimationTimeline)->Stop();
    (visible ? showAnimationTimeline : hideAnimationTimeline)->Play();
  });
}

}  // namespace Corvel::Multiplication
