#pragma once

#include "Engine/Timeline/TimelinePlayer.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Infrastructure/Variables/Variable.h"

namespace Corvel::Multiplication {

/// Lets the characters feel with the child: one timeline for each solved problem, another for each lost life.
class AnswerReactions final : public ReactiveBaseComponent {
 public:
  Ref<GlobalIntegerVariable> currentProblemIndex;
  Ref<GlobalIntegerVariable> lives;
  Ref<TimelinePlayer> solvedTimeline;
  Ref<TimelinePlayer> mistakeTimeline;

 private:
  void OnActivate() override {
    ReactTo(currentProblemIndex, +1, solvedTimeline, mistakeTimeline);
    ReactTo(lives, -1, mistakeTimeline, solvedTimeline);
  }

  void ReactTo(const GlobalIntegerVariable& variable, int step, Ref<TimelinePlayer> reaction,
               Ref<TimelinePlayer> opposite) {
    subscriptions += variable.Subscribe([=, previous = variable.Value()](int value) mutable {
      if (value - std::exchange(previous, value) != step) return;
      opposite->Stop();
      reaction->Play();
    });
  }
};

}  // namespace Corvel::Multiplication
