#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Infrastructure/States/State.h"
#include "Game/Player/GameMode.h"

// Components that choose what a scene shows by the game mode.

namespace Corvel::Multiplication {

/// Keeps the state of the current mode set.
class GameModeStateMachine final : public Component {
 public:
  Ref<State> x10State;
  Ref<State> x12State;
  Ref<State> customState;

  Ref<State> GetStateForMode(GameMode mode) const;
  void SetupState(GameMode mode) const { GetStateForMode(mode)->Set(); }

 private:
  void Start() override { Update(); }
  void Update() override;
};

/// Shows one of the map menu's two layouts. The custom one also serves languages that run from the right.
class MapMenuButtonsPanel final : public ReactiveBaseComponent {
 public:
  Ref<SceneObject> genericButtonLayout;
  Ref<SceneObject> customModeButtonLayout;

 private:
  void OnActivate() override;
};

/// Hides its object if it starts in the custom mode.
class NotActiveWhenCustomMode final : public Component {
 private:
  void Start() override;
};

}  // namespace Corvel::Multiplication
