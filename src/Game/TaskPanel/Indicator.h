#pragma once

#include "Engine/Timeline/TimelinePlayer.h"
#include "Game/Infrastructure/Variables/Variable.h"

namespace Corvel::Multiplication {

/// One heart or one star of a row: it is shown while a shared count is at least its own number. It plays one
/// of its timelines at the start, and then the other each time that the count crosses that number.
class Indicator final : public Component {
 public:
  Ref<GlobalIntegerVariable> currentState;
  /// From 1.
  int state = 1;
  Ref<TimelinePlayer> showAnimationTimeline;
  Ref<TimelinePlayer> hideAnimationTimeline;

 private:
  void Start() override;
};

}  // namespace Corvel::Multiplication
