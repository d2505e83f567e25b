/*
 * Decides at start whether to ask for the digits, and handles the answer. The initializer sets the
 * format and, if needed, opens the dialog. The selection component takes its first state from that
 * same format, and OK writes the chosen one back and reports it.
 */
#include "Game/Localization/NumbersFormatDialog.h"

#include "Engine/Locale/Localization.h"
#include "Engine/Services/SettingsStore.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/Infrastructure/Dialogs/ModalDialogManager.h"
#include "Game/Localization/LocaleIdentifiers.h"
#include "Game/Player/GameNumbersFormat.h"
#include "Game/Player/GameState.h"

namespace Corvel::Multiplication {
namespace {

constexpr const char* InitialDialogWasShownKey = "Arabic.InitialNumbersFormatDialogShown";

}  // namespace

void NumbersFormatSelectionDialog::OnActivate() {
  const bool isEastArabic = GameState::NumbersFormat().Value() == GameNumbersFormat::EastArabic;
  eastArabicNumbersOption->SetOn(isEastArabic);
  normalNumbersOption->SetOn(!isEastArabic);
  subscriptions += okButton->clicked.Subscribe([this] { OkButtonClicked(); });
}

void NumbersFormatSelectionDialog::OkButtonClicked() const {
  const auto format = SelectedOption() ? GameNumbersFormat::EastArabic : GameNumbersFormat::Normal;
  GameState::NumbersFormat().SetValue(format);
  AppAnalytics::Workflow::NumbersFormatSelected(format);
}

Task<> NumbersFormatInitializer::ShowNumberFormatsDialogIfRequired() const {
  auto& format = GameState::NumbersFormat();
  if (Localization::Instance().SelectedLocale() != LocaleIdentifiers::Arabic) {
    // The device may have left Arabic between two runs, and no other language has a way to change the digits.
    format.SetValue(GameNumbersFormat::Normal);
  } else if (!StoredSettings().GetBool(InitialDialogWasShownKey)) {
    // Set before the dialog opens, so that a selection activated in it starts with the east-Arabic
    // option on.
    format.SetValue(GameNumbersFormat::EastArabic);
    co_await ModalDialogManager::ShowModal(numbersFormatDialogTemplate);
  }
  // Also set in other languages, so a later switch to Arabic does not bring the dialog at the next
  // start. After a dialog it is set only once ShowModal has finished.
  StoredSettings().SetBool(InitialDialogWasShownKey, true);
}

}  // namespace Corvel::Multiplication
