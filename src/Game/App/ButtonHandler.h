#pragma once

#include "Engine/Ui/Button.h"
#include "Game/Infrastructure/Components/BaseComponent.h"

namespace Corvel::App {

/// A component that answers the clicks of its button while it is active.
class ButtonHandler : public ReactiveBaseComponent {
 public:
  Ref<Button> button;

 protected:
  virtual void OnClick() = 0;

  void OnActivate() override {
    subscriptions += button->clicked.Subscribe([this] { OnClick(); });
  }
};

}  // namespace Corvel::App
