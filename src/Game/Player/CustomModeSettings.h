#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/Timeline/TimelinePlayer.h"
#include "Game/Player/CustomModeOperands.h"

namespace Corvel::Multiplication {

/// The controls with which a parent chooses the custom mode's factors. Problems need a factor on each side,
/// so OK is out of reach while a group is empty.
class CustomModeForm : public ReactiveBaseComponent {
 public:
  Ref<Button> okButton;
  Ref<CustomModeOperandSettings> operand1Settings;
  Ref<CustomModeOperandSettings> operand2Settings;
  Ref<Toggle> swapOperandsToggle;

 protected:
  /// Shows the stored settings.
  void OnActivate() override;
  void ApplyChanges() const;

 private:
  void Update() final { okButton->interactable = IsComplete(); }
  bool IsComplete() const;
};

/// The form as a panel of a scene.
class CustomModeSettings final : public CustomModeForm {
  void OnActivate() override;
};

/// The form as the dialog that comes before a level of the custom mode.
class CustomModeSettingsDialog final : public CustomModeForm {
 public:
  Ref<Button> cancelButton;
  /// Both are out of sight until the show timeline brings them in.
  Ref<SceneObject> content;
  Ref<SceneObject> panel;
  Ref<SceneObject> animationStartPosition;
  Ref<TimelinePlayer> showTimeline;
  Ref<TimelinePlayer> hideTimeline;

  /// Opens the dialog out of `startPosition`, and answers whether the level may start. If so the dialog
  /// stays, since the level replaces its scene.
  static Task<bool> Show(Template<CustomModeSettingsDialog> dialogTemplate, Ref<SceneObject> startPosition);

 private:
  void OnActivate() override;
  Task<bool> Ask();
};

}  // namespace Corvel::Multiplication
