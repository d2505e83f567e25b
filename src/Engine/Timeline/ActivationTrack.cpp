/*
 * Switches an object on while the playhead is in any of the spans, and off otherwise.
 */
#include "Engine/Timeline/ActivationTrack.h"

#include <algorithm>

namespace Engine {

ActivationTrack& ActivationTrack::Active(float start, float end) {
  spans_.push_back({start, end});
  return *this;
}

float ActivationTrack::End() const {
  // Spans may be added in any order, so the last one need not end latest.
  return spans_.empty() ? 0 : std::ranges::max(spans_, {}, &Span::end).end;
}

void ActivationTrack::Apply(SceneObject& target, const Playhead& playhead) const {
  const bool active =
      std::ranges::any_of(spans_, [&](Span span) { return playhead.IsWithin(span.start, span.end); });
  if (target.ActiveSelf() != active) target.SetActive(active);
}

}  // namespace Engine
