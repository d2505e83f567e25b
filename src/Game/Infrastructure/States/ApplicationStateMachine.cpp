/*
 * Enters the first child state bound to each reported application state, searching the children
 * anew every time so that later additions count.
 */
#include "Game/Infrastructure/States/ApplicationStateMachine.h"

#include <algorithm>

namespace Corvel::Infrastructure {

void ApplicationStateMachine::OnActivate() {
  subscriptions += applicationState->Subscribe([this](const Ref<ApplicationState>& current) {
    const auto states = Owner().GetOnChildren<LocalApplicationState>();
    const auto bound = std::ranges::find(states, current, &LocalApplicationState::state);
    if (bound != states.end()) (*bound)->Set();
  });
}

}  // namespace Corvel::Infrastructure
