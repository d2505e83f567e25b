#pragma once

#include "Game/Infrastructure/States/State.h"

namespace Corvel::Multiplication {

/// Shows the bar that has a step for each problem of an action.
class ProgressBar final : public Component {
 public:
  Ref<State> sixStepsState;
  Ref<State> eightStepsState;

  void SetupFor(int problemsCount) const { (problemsCount == 6 ? sixStepsState : eightStepsState)->Set(); }
};

}  // namespace Corvel::Multiplication
