#pragma once

#include <vector>

#include "Engine/Scene/Template.h"
#include "Game/Infrastructure/Dialogs/ModalDialog.h"
#include "Game/Player/CustomModeConfirmationDialog.h"
#include "Game/Player/GameMode.h"

namespace Corvel::Multiplication {

/// The toggle of one mode. It starts on if that is the current mode.
class GameModeToggle final : public Component {
 public:
  Ref<Toggle> toggle;
  GameMode gameMode = GameMode::x12;

  void Initialize() const;

 private:
  void Start() override { Initialize(); }
};

/// The choice of the game mode. At the first start it applies directly; later it can cost the progress, and
/// so has to be confirmed.
class GameModeSelectionDialog final : public Component {
 public:
  Ref<Button> okButton;
  /// Both are out of sight until the show timeline brings them in.
  Ref<SceneObject> content;
  Ref<SceneObject> background;
  /// Of one group.
  std::vector<Ref<GameModeToggle>> modeToggles;
  Ref<TimelinePlayer> showTimeline;
  Ref<TimelinePlayer> hideTimeline;

  /// Stored, and false only from the installation until a mode has been settled.
  static bool WasShownAtAppStartup();
  static void SetWasShownAtAppStartup(bool wasShown);

  /// The dialog stays until its scene goes. If that happens before a choice, the task is cancelled and the
  /// dialog is offered again next time.
  static Task<> ShowGameModeDialogForFirstTime(Template<GameModeSelectionDialog> dialogTemplate);
  static Task<> ChangeGameModeAsync(
      Template<GameModeSelectionDialog> changeModeDialogTemplate,
      Template<CustomModeConfirmationDialog> confirmSwitchToCustomModeDialogTemplate,
      Template<ModalDialog> resetCurrentProgressDialogTemplate);
  static Task<CustomModeConfirmationDialogResult> ShowCustomModeConfirmationDialog(
      Template<CustomModeConfirmationDialog> confirmSwitchToCustomModeDialogTemplate);

  /// Throws unless exactly one toggle is on.
  GameMode SelectedMode() const;
  /// Shows the current mode again.
  void Reset() const;

 private:
  void Start() override;
  Task<GameMode> Ask() const;
};

/// Changes the mode for a button of the settings.
class GameModeSelectionDialogManager final : public Component {
 public:
  Template<GameModeSelectionDialog> dialogTemplate;
  Template<CustomModeConfirmationDialog> customModeConfirmationDialogTemplate;
  Template<ModalDialog> resetCurrentProgressConfirmationDialog;

  /// Does nothing while the dialog is still open.
  void ChangeGameMode();

 private:
  Task<> Change();

  bool isChanging_ = false;
};

}  // namespace Corvel::Multiplication
