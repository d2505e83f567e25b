#pragma once

#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Infrastructure/States/ApplicationState.h"
#include "Game/Infrastructure/States/State.h"

namespace Corvel::Infrastructure {

/// The child state that an `ApplicationStateMachine` enters for one application state.
class LocalApplicationState final : public State {
 public:
  Ref<ApplicationState> state;
};

/// Makes the `StateMachine` on its object follow the application state.
/// A state that no child stands for changes nothing.
class ApplicationStateMachine final : public ReactiveBaseComponent {
 public:
  Ref<ApplicationStateVariable> applicationState;

 private:
  void OnActivate() override;
};

}  // namespace Corvel::Infrastructure
