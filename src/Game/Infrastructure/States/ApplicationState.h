#pragma once

#include "Game/Infrastructure/Variables/Variable.h"

namespace Corvel::Infrastructure {

/// A top-level mode of the game, such as the pause. States are told apart by identity.
class ApplicationState final : public Asset {};

/// The current mode, or none.
class ApplicationStateVariable final : public GlobalVariable<Ref<ApplicationState>> {
 public:
  using Variable::Variable;

  void SetState(Ref<ApplicationState> newState) { SetValue(std::move(newState)); }
};

}  // namespace Corvel::Infrastructure
