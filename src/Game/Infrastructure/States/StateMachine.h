#pragma once

#include <vector>

#include "Game/Infrastructure/States/State.h"

namespace Corvel::Infrastructure {

/// Keeps one of the `State`s on its direct children current, and the objects of the others inactive.
class StateMachine final : public Component {
 public:
  Ref<State> initialState;
  bool verbose = false;

  const Ref<State>& CurrentState() const { return currentState_; }
  /// The states that were found when the machine woke.
  const std::vector<Ref<State>>& States() const { return states_; }
  std::vector<Ref<State>> DiscoverStates() const { return Owner().GetOnChildren<State>(); }

  /// Answers the state entered; nothing when it is current already or is not a child of this machine.
  Ref<State> ChangeState(State& state);
  void Exit();

 private:
  void Awake() override;
  void Start() override;

  Ref<State> currentState_;
  std::vector<Ref<State>> states_;
};

}  // namespace Corvel::Infrastructure
