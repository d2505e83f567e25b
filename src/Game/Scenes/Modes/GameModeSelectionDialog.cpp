/*
 * Lets the player pick a game mode and applies the pick to `GameState`. Both ways in show the
 * dialog through `Ask`, which waits for the OK click and then reads the toggles. At the first
 * start the pick is applied directly; later `ChangeGameModeAsync` first asks for a confirmation
 * that depends on the chosen mode, and `SwitchTo` carries out the result. The toggles take their
 * position from the current mode, so that mode has to be right before a dialog starts.
 */
#include "Game/Scenes/Modes/GameModeSelectionDialog.h"

#include <algorithm>

#include "Engine/Core/ScopeGuard.h"
#include "Engine/Locale/Localization.h"
#include "Engine/Services/SettingsStore.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/Infrastructure/Dialogs/ModalDialogManager.h"
#include "Game/Infrastructure/TimelinePlaybackExtensions.h"
#include "Game/Localization/LocaleExtensions.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Player/PlayerStatistics.h"

namespace Corvel::Multiplication {
namespace {

using Decision = CustomModeConfirmationDialogResult;

constexpr const char* SettingKey = "Workflow.ModeSelection.WasShownAtAppStartup";

/// The other modes have other levels, so there is no way to keep the progress.
Task<Decision> ConfirmReset(Template<ModalDialog> dialogTemplate) {
  const ModalDialogResult result = co_await ModalDialogManager::ShowModal(dialogTemplate);
  if (result == ModalDialogResult::Aborted) co_return Decision::Aborted;
  co_return result == ModalDialogResult::Ok ? Decision::ResetProgress : Decision::Canceled;
}

// The old mode is read for the analytics, so the report has to come before `SetValue`.
void SwitchTo(GameMode mode, bool resetProgress) {
  AppAnalytics::Workflow::GameModeChanged(GameState::Mode().Value(), mode, false);
  GameState::Mode().SetValue(mode);
  if (!resetProgress) return;
  GameState::Progress().Reset();
  GameState::Statistics().Reset();
}

}  // namespace

void GameModeToggle::Initialize() const {
  toggle->SetOn(gameMode == GameState::Mode().Value());
}

bool GameModeSelectionDialog::WasShownAtAppStartup() {
  // Without a stored value the dialog counts as shown, so only a stored false brings it up.
  return StoredSettings().GetBool(SettingKey, true);
}

void GameModeSelectionDialog::SetWasShownAtAppStartup(bool wasShown) {
  StoredSettings().SetBool(SettingKey, wasShown);
}

Task<> GameModeSelectionDialog::ShowGameModeDialogForFirstTime(
    Template<GameModeSelectionDialog> dialogTemplate) {
  if (WasShownAtAppStartup()) co_return;

  const Locale locale = Localization::Instance().SelectedLocale();
  const GameMode preset = LocaleExtensions::IsEnglishLocale(locale) ? GameMode::x12 : GameMode::x10;
  // Set before the dialog exists, because its toggles start on the current mode. A Japanese locale
  // keeps this preset and is not asked.
  GameState::Mode().SetValue(preset);
  if (locale != LocaleIdentifiers::Japanese) {
    const GameMode chosen = co_await dialogTemplate.Instantiate()->Ask();
    GameState::Mode().SetValue(chosen);
    AppAnalytics::Workflow::GameModeChanged(preset, chosen, true);
  }
  SetWasShownAtAppStartup(true);
}

Task<> GameModeSelectionDialog::ChangeGameModeAsync(
    Template<GameModeSelectionDialog> changeModeDialogTemplate,
    Template<CustomModeConfirmationDialog> confirmSwitchToCustomModeDialogTemplate,
    Template<ModalDialog> resetCurrentProgressDialogTemplate) {
  const auto dialog = changeModeDialogTemplate.Instantiate();
  const GameMode chosen = co_await dialog->Ask();

  // Choosing the current mode again needs no confirmation and resets nothing; it only closes the
  // dialog.
  if (chosen != GameState::Mode().Value()) {
    const Decision decision = co_await (
        chosen == GameMode::Custom ? ShowCustomModeConfirmationDialog(confirmSwitchToCustomModeDialogTemplate)
                                   : ConfirmReset(resetCurrentProgressDialogTemplate));
    if (decision == Decision::Aborted) co_return;
    // A cancel keeps the old mode, `ResetProgress` switches and clears, and any other decision
    // left here switches with the progress kept.
    if (decision != Decision::Canceled) SwitchTo(chosen, decision == Decision::ResetProgress);
  }
  // The dialog can be gone after a wait, so it is checked here and again after the hide timeline.
  if (!dialog) co_return;

  // After a cancel the toggles still show the refused mode.
  dialog->Reset();
  co_await PlayAsync(dialog->hideTimeline);
  if (dialog) dialog->Owner().Destroy();
}

Task<Decision> GameModeSelectionDialog::ShowCustomModeConfirmationDialog(
    Template<CustomModeConfirmationDialog> confirmSwitchToCustomModeDialogTemplate) {
  const auto dialog = confirmSwitchToCustomModeDialogTemplate.Instantiate();
  const Decision decision = co_await dialog->Show();
  if (dialog) dialog->Owner().Destroy();
  co_return decision;
}

GameMode GameModeSelectionDialog::SelectedMode() const {
  const auto isOn = [](const Ref<GameModeToggle>& mode) { return mode->toggle->IsOn(); };
  if (std::ranges::count_if(modeToggles, isOn) != 1) throw std::logic_error("Exactly one mode must be on.");
  return (*std::ranges::find_if(modeToggles, isOn))->gameMode;
}

void GameModeSelectionDialog::Reset() const {
  for (const auto& mode : modeToggles) mode->Initialize();
}

void GameModeSelectionDialog::Start() {
  content->SetActive(false);
  background->SetActive(false);
}

Task<GameMode> GameModeSelectionDialog::Ask() const {
  co_await PlayAsync(showTimeline);
  co_await okButton->WaitForClick();
  co_return SelectedMode();
}

void GameModeSelectionDialogManager::ChangeGameMode() {
  if (std::exchange(isChanging_, true)) return;
  Spawn(Change());
}

Task<> GameModeSelectionDialogManager::Change() {
  // Clears the flag however the task ends, also when `SelectedMode` throws; otherwise later calls
  // would do nothing.
  const ScopeGuard done([this] { isChanging_ = false; });
  co_await GameModeSelectionDialog::ChangeGameModeAsync(dialogTemplate, customModeConfirmationDialogTemplate,
                                                        resetCurrentProgressConfirmationDialog);
}

}  // namespace Corvel::Multiplication
