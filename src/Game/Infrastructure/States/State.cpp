/*
 * Passes a request to become current up to the parent's machine, which calls back OnExit on the
 * state it leaves and OnEnter on the new one once its object is active.
 */
#include "Game/Infrastructure/States/State.h"

#include "Engine/Core/Log.h"
#include "Game/Infrastructure/States/StateMachine.h"

namespace Corvel::Infrastructure {

Ref<State> State::Set() {
  if (!IsAlive()) return {};
  if (const auto stateMachine = Owner().Parent()->Get<StateMachine>()) {
    return stateMachine->ChangeState(*this);
  }
  Log::Error("States must be the child of a StateMachine to operate.");
  return {};
}

void State::OnEnter() const {
  for (const auto& handler : Owner().GetAll<IStateEnterHandler>()) handler->OnEnterState();
  Enter.Emit();
}

void State::OnExit() const {
  for (const auto& handler : Owner().GetAll<IStateExitHandler>()) handler->OnExitState();
}

}  // namespace Corvel::Infrastructure
