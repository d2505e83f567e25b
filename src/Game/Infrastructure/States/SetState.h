#pragma once

#include <vector>

#include "Game/Infrastructure/States/StateMachine.h"

namespace Corvel::Infrastructure {

struct StateDescriptor {
  Ref<StateMachine> stateMachine;
  Ref<State> state;
};

/// Switches the machines in order whenever it is asked to, skipping those that are gone.
class SetStateComponent : public Component {
 public:
  std::vector<StateDescriptor> stateDescriptors;

  void SetState() const {
    for (const auto& [stateMachine, state] : stateDescriptors) {
      if (stateMachine) stateMachine->ChangeState(state);
    }
  }
};

/// Switches other machines whenever the state on its own object is entered.
class SetState final : public SetStateComponent, public IStateEnterHandler {
 public:
  void OnEnterState() override { SetStateComponent::SetState(); }
};

}  // namespace Corvel::Infrastructure
