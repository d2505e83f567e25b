#pragma once

#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Infrastructure/Scenes/SceneLoader.h"
#include "Game/Infrastructure/Variables/SettingsVariable.h"
#include "Game/Scenes/Modes/GameModeSelectionDialog.h"

namespace Corvel::Multiplication {

/// The start button. The very first press leads through the choice of a mode to the intro, and every later
/// one to the map.
class StartPlayingHandler final : public ReactiveBaseComponent {
 public:
  Ref<SettingsBoolVariable> firstRun;
  Ref<Button> startButton;
  /// Has to take the button out of reach.
  Ref<TimelinePlayer> startTimeline;
  Template<GameModeSelectionDialog> modeSelectionDialogTemplate;
  SceneReference mapScene;
  SceneReference introScene;
  Ref<SceneLoader> sceneLoader;

 private:
  void OnActivate() override;
  Task<> OnStart();
};

}  // namespace Corvel::Multiplication
