/*
 * Fits scene objects to the game mode at three different paces: a state set again on each update,
 * two layouts switched whenever the mode is published, and an object shown or hidden once at its
 * start.
 */
#include "Game/Scenes/GameModeComponents.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Player/GameState.h"

namespace Corvel::Multiplication {

Ref<State> GameModeStateMachine::GetStateForMode(GameMode mode) const {
  switch (mode) {
    case GameMode::x10:
      return x10State;
    case GameMode::x12:
      return x12State;
    case GameMode::Custom:
      return customState;
  }
  throw std::invalid_argument(fmt::format("Unsupported '{0}' mode", static_cast<int>(mode)));
}

void GameModeStateMachine::Update() {
  // Sets the state even when the mode has not changed.
  SetupState(GameState::Mode().Value());
}

void MapMenuButtonsPanel::OnActivate() {
  subscriptions += GameState::Mode().Subscribe([this](GameMode mode) {
    // The language is read only when a mode arrives, so changing the language alone does not
    // switch the layouts.
    const bool isCustomLayout = mode == GameMode::Custom || GameState::IsRTLLanguage();
    customModeButtonLayout->SetActive(isCustomLayout);
    genericButtonLayout->SetActive(!isCustomLayout);
  });
}

void NotActiveWhenCustomMode::Start() {
  Owner().SetActive(GameState::Mode().Value() != GameMode::Custom);
}

}  // namespace Corvel::Multiplication
