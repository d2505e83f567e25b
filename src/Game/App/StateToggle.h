#pragma once

#include "Engine/Ui/Toggle.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Infrastructure/States/State.h"

namespace Corvel::App {

/// Sets a state whenever its toggle is on.
class StateToggle final : public ReactiveBaseComponent {
 public:
  Ref<Toggle> toggle;
  Ref<State> state;

 private:
  void OnActivate() override {
    subscriptions += toggle->Observe().Subscribe([this](bool on) {
      if (on) state->Set();
    });
  }
};

}  // namespace Corvel::App
