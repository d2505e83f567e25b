/*
 * Backs the development menu's rows, labels and buttons, which work independently of each other.
 * They show the remote settings and the install id, open the rating dialogs, change the coin
 * balance and wipe the stored settings.
 */
#include "Game/App/Development/DevelopmentMenu.h"

#include <charconv>

#include "Engine/Application.h"
#include "Engine/Scene/ScopedInstance.h"
#include "Engine/Services/ICrashReporter.h"
#include "Engine/Services/SettingsStore.h"
#include "Game/Configuration/RemoteConfig.h"
#include "Game/Configuration/RemoteConfigDumps.h"
#include "Game/Game.h"
#include "Game/Player/PlayerState.h"

namespace Corvel::App {

void DevelopmentMenuContentRow::Setup(std::string title, std::string value) const {
  titleTextField->text = std::move(title);
  valueTextField->text = std::move(value);
}

void RemoteConfigDevMenuPage::Start() {
  content->text = RemoteConfigRegistryExtensions::DumpAllSettings(
      RemoteConfigRegistry::Instance(), Game::Instance().RemoteConfig().environment);
}

Task<> InstallIdLabel::ShowInstallId() {
  const auto installId = co_await Service<ICrashReporter>().GetInstallIdAsync();
  // Without an id the label is left blank.
  label->text = installId.value_or("");
}

Task<> ShowCustomRateUsDialogButton::ShowDialog() {
  const ScopedInstance dialog(dialogTemplate);
  co_await dialog->RequestReviewAsync();
}

void ShowSystemRateUsDialogButton::OnClick() {
  Spawn(rateUsComponent->RequestReview(Tarnwell::Areas::RateUsDialogType::Native, "DevSettingsMenu"));
}

void SetMoneyAmountPanel::OnActivate() {
  // The base class subscribes to the button, so without this call clicks would go unanswered.
  ButtonHandler::OnActivate();
  ShowBalance();
}

void SetMoneyAmountPanel::OnClick() {
  const std::string text = input->Value();
  const char* end = text.data() + text.size();
  int coins = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, coins);
  // The whole text must be a number. "12a" stops short of the end, "+12" and an empty text fail to
  // parse, 99999999999 overflows, and "-5" parses but is negative.
  if (error == std::errc() && stop == end && coins >= 0) Game::Instance().Player().SetGoldAmount(coins);
  // Runs after a refused entry too, which puts the real balance back in the field.
  ShowBalance();
}

void SetMoneyAmountPanel::ShowBalance() const {
  input->SetValue(std::to_string(Game::Instance().Player().Gold().Value()));
}

void DeleteAllUserPreferencesButton::DeleteAllPreferences() {
  StoredSettings().Wipe();
  Application::Current().Quit();
}

}  // namespace Corvel::App
