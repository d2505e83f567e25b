/*
 * Edits the stored custom mode in a form that serves as a panel and as a dialog. Activation copies
 * the stored settings into the controls, and OK copies the controls back and saves. For the
 * dialog, Show creates an instance and waits for Ask, which gives true after OK and false after
 * Cancel.
 */
#include "Game/Player/CustomModeSettings.h"

#include "Engine/Async/Waits.h"
#include "Engine/Ui/ViewSpace.h"
#include "Game/Infrastructure/TimelinePlaybackExtensions.h"
#include "Game/Player/CustomModeState.h"
#include "Game/Player/GameState.h"

namespace Corvel::Multiplication {

void CustomModeForm::OnActivate() {
  CustomModeState& stored = GameState::CustomModeSettings();
  operand1Settings->SetSelectedOperands(stored.Operand1Values());
  operand2Settings->SetSelectedOperands(stored.Operand2Values());
  swapOperandsToggle->SetOn(stored.SwipeOperands());
}

void CustomModeForm::ApplyChanges() const {
  // An empty list must not be stored, since CustomModeState::State::FromJson throws for one when
  // the settings are loaded again.
  if (!IsComplete()) return;
  CustomModeState& stored = GameState::CustomModeSettings();
  // The accessor returns a reference, so this changes the state in memory at once, while the
  // stored record waits for SaveChanges.
  stored.Operand1Values() = operand1Settings->SelectedOperands();
  stored.Operand2Values() = operand2Settings->SelectedOperands();
  stored.SetSwipeOperands(swapOperandsToggle->IsOn());
  stored.SaveChanges();
}

bool CustomModeForm::IsComplete() const {
  return operand1Settings->AnyOperandSelected() && operand2Settings->AnyOperandSelected();
}

void CustomModeSettings::OnActivate() {
  CustomModeForm::OnActivate();
  subscriptions += okButton->clicked.Subscribe([this] { ApplyChanges(); });
}

void CustomModeSettingsDialog::OnActivate() {
  CustomModeForm::OnActivate();
  content->SetActive(false);
  panel->SetActive(false);
}

Task<bool> CustomModeSettingsDialog::Show(Template<CustomModeSettingsDialog> dialogTemplate,
                                          Ref<SceneObject> startPosition) {
  const auto dialog = dialogTemplate.Instantiate();
  // The dialog is on the screen, and what it comes out of may be in the world.
  dialog->animationStartPosition->SetWorldPosition(ToView(startPosition).origin);
  // A dialog that is destroyed while it waits counts as declined.
  co_return co_await OrIfCanceled(dialog->Ask(), false);
}

Task<bool> CustomModeSettingsDialog::Ask() {
  co_await NextFrame();
  co_await PlayAsync(showTimeline);
  if (co_await WhenAny({okButton->WaitForClick(), cancelButton->WaitForClick()}) == 0) {
    // Applied before the answer is returned, so the caller finds the new factors in place when it
    // starts the level.
    ApplyChanges();
    co_return true;
  }
  co_await PlayAsync(hideTimeline);
  // The short delay leaves this coroutine time to return its answer before its owner goes.
  Owner().DestroyAfter(0.1F);
  co_return false;
}

}  // namespace Corvel::Multiplication
