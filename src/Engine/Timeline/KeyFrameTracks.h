/*
 * Moves one field of a target through keys sorted by time. `Key` keeps the order that the binary
 * search in `ValueAt` relies on, and each evaluation writes the value found for the playhead's
 * time.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Drawing/CanvasGroup.h"
#include "Engine/Motion/Ease.h"
#include "Engine/Timeline/Track.h"

namespace Engine {

/// Takes one field of its target through a series of keys. The first and the last hold beyond their times.
template <class Target, class Value, Value Target::* Field>
class KeyFrameTrack final : public StatelessTrack<Target> {
 public:
  /// The ease leads into this key.
  KeyFrameTrack& Key(float time, Value value, Ease ease = Ease::Linear) {
    // Keys may be added in any order. One with the time of an earlier key goes after it, which
    // makes the value jump there.
    keys_.insert(FirstAfter(time), {time, value, ease});
    return *this;
  }

  float End() const override { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  struct KeyFrame {
    float time;
    Value value;
    Ease ease;
  };

  auto FirstAfter(float time) const { return std::ranges::upper_bound(keys_, time, {}, &KeyFrame::time); }

  // Needs at least one key, which `Apply` checks.
  Value ValueAt(float time) const {
    const auto next = FirstAfter(time);
    if (next == keys_.begin()) return next->value;
    const KeyFrame& last = *std::prev(next);
    if (next == keys_.end()) return last.value;
    // The divisor is above 0, as `last.time` <= `time` < `next->time`. Linear keys of 0 at 0 s and
    // 10 at 2 s give 2.5 at 0.5 s.
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
  }

  void Apply(Target& target, const Playhead& playhead) const override {
    if (!keys_.empty()) target.*Field = ValueAt(playhead.time);
  }

  std::vector<KeyFrame> keys_;
};

using PositionTrack = KeyFrameTrack<SceneObject, Vec2, &SceneObject::position>;
using ScaleTrack = KeyFrameTrack<SceneObject, Vec2, &SceneObject::scale>;
using RotationTrack = KeyFrameTrack<SceneObject, float, &SceneObject::rotation>;
using AlphaTrack = KeyFrameTrack<CanvasGroup, float, &CanvasGroup::alpha>;
using ColorTrack = KeyFrameTrack<Graphic, Color, &Graphic::color>;

}  // namespace Engine
