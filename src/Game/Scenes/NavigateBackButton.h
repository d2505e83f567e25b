/*
 * Takes the player back through the scene loader when its button is clicked.
 */
#pragma once

#include "Engine/Ui/Button.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Infrastructure/Scenes/SceneLoader.h"

namespace Corvel::Multiplication {

class NavigateBackButton final : public ReactiveBaseComponent {
 public:
  Ref<Button> button;
  Ref<SceneLoader> sceneLoader;

 private:
  void OnActivate() override {
    // The handler is no coroutine, so the task is spawned, not awaited.
    subscriptions += button->clicked.Subscribe([this] { Spawn(sceneLoader->NavigateBack()); });
  }
};

}  // namespace Corvel::Multiplication
