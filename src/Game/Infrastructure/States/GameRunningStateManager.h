#pragma once

#include "Game/Infrastructure/States/ApplicationState.h"

namespace Corvel::Infrastructure {

/// Stops game time and sound while the application is in `pauseGameState`. It outlives its scene, and every
/// scene load resumes both.
class GameRunningStateManager final : public Component {
 public:
  Ref<ApplicationStateVariable> applicationState;
  Ref<ApplicationState> pauseGameState;

 private:
  void Start() override;
};

}  // namespace Corvel::Infrastructure
