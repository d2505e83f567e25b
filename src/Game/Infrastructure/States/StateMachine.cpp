#include "Game/Infrastructure/States/StateMachine.h"

#include "Engine/Core/Log.h"

namespace Corvel::Infrastructure {

Ref<State> StateMachine::ChangeState(State& state) {
  const std::string& name = Owner().name;
  const std::string& stateName = state.Owner().name;
  if (currentState_ == Ref(state)) {
    if (verbose) {
      Log::Info(R"(State change ignored. State machine "{}" already in "{}" state.)", name, stateName);
    }
    return {};
  }
  if (state.Owner().Parent() != Ref(Owner())) {
    if (verbose) {
      Log::Info(R"(State "{}" is not a child of "{}" StateMachine state change canceled.)", stateName, name);
    }
    return {};
  }

  // Until the machine starts, its initial state shows without being current.
  if (!currentState_ && initialState && initialState != Ref(state)) initialState->Owner().SetActive(false);
  // An exit handler may itself switch the machine, and that state must not be left showing.
  while (currentState_) Exit();
  currentState_ = state;
  if (verbose) Log::Info("(+) {} ENTERED state: {}", name, stateName);
  state.Owner().SetActive(true);
  state.OnEnter();
  return currentState_;
}

void StateMachine::Exit() {
  // Forgotten first, or an exit handler that switches the machine would be run again, without end.
  const Ref<State> leaving = std::exchange(currentState_, {});
  if (!leaving) return;
  if (verbose) Log::Info("(-) {} EXITED state: {}", Owner().name, leaving->Owner().name);
  leaving->OnExit();
  if (currentState_ != leaving) leaving->Owner().SetActive(false);
}

void StateMachine::Awake() {
  states_ = DiscoverStates();
  // A machine on an inactive object can be switched before it wakes.
  const Ref<State> shown = currentState_ ? currentState_ : initialState;
  for (const auto& state : states_) {
    if (state != shown) state->Owner().SetActive(false);
  }
}

void StateMachine::Start() {
  if (!initialState) {
    Log::Error("Initial state is not setup for {} state machine.", Owner().name);
  } else if (!currentState_) {
    ChangeState(initialState);
  }
}

}  // namespace Corvel::Infrastructure
