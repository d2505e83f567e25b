#pragma once

#include "Engine/Timeline/TimelinePlayer.h"
#include "Engine/Ui/Button.h"
#include "Game/Infrastructure/States/ApplicationState.h"

// Components that change the application state when something happens in a scene.

namespace Corvel::Infrastructure {

class SetStateOnStart final : public Component {
 public:
  Ref<ApplicationStateVariable> applicationState;
  Ref<ApplicationState> stateToSet;

 private:
  void Start() override { applicationState->SetState(stateToSet); }
};

class SetStateOnButtonClick final : public Component {
 public:
  Ref<Button> button;
  Ref<ApplicationStateVariable> applicationState;
  Ref<ApplicationState> stateToSet;

 private:
  void Start() override {
    untilDestroyed += button->clicked.Subscribe([this] { applicationState->SetState(stateToSet); });
  }
};

class SetStateWhenTimelineStopped final : public Component {
 public:
  Ref<TimelinePlayer> timeline;
  Ref<ApplicationStateVariable> applicationState;
  Ref<ApplicationState> completeState;

 private:
  void Start() override {
    untilDestroyed += timeline->stopped.Subscribe([this] {
      // Leaving the scene stops the timeline too, and that must not decide the state of the next one.
      if (IsAlive()) applicationState->SetState(completeState);
    });
  }
};

}  // namespace Corvel::Infrastructure
