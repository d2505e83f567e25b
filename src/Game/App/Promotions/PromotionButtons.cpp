/*
 * Decides which promotion buttons appear and opens their dialogs. Remote switches, the child's
 * progress and a stored flag for each single game are read when a component starts or activates.
 * The two single-game buttons open their dialog through one shared path that also sets the flag,
 * while the general button just makes its dialog.
 */
#include "Game/App/Promotions/PromotionButtons.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Services/SettingsStore.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/Analytics/ApplicationTrackers.h"
#include "Game/Configuration/RemoteConfig.h"
#include "Game/Game.h"
#include "Game/Infrastructure/Diagnostics/Exceptions.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Problems/LevelDescriptor.h"

namespace Corvel::App {
namespace {

constexpr LevelDescriptor FirstLevelWithPromotions{1, 5};
constexpr float SecondsUntilTheDialogCoversTheButton = 0.2F;

bool HasPlayedEnough() {
  return GameState::Progress().ActiveLevelCode() >= FirstLevelWithPromotions.AsSingleDigitNumber();
}

void OpenAndRemember(const Template<NewGameAdsDialog>& dialog, const char* openedKey) {
  dialog.Instantiate();
  // The flag is reported before it is set, so the first opening is recorded as not opened before.
  AppAnalytics::Workflow::AdsDialogOpened(ApplicationOpeningTracker::NumberOfOpenings(),
                                          StoredSettings().GetBool(openedKey));
  StoredSettings().SetBool(openedKey, true);
}

}  // namespace

bool NewGameAds::IsTryNewGameAdsWasOpened() {
  return StoredSettings().GetBool(AdsOpenedSettingKeyName);
}

void NewGameAds::Start() {
  const bool shown = Game::Instance().RemoteConfig().ydlButton.enabled.Value() && HasPlayedEnough();
  const bool opened = IsTryNewGameAdsWasOpened();
  activeAdsStateObject->SetActive(shown && !opened);
  nonActiveAdsStateObject->SetActive(shown && opened);
  // With both looks switched off there is nothing to click, so no handlers are bound.
  if (!shown) return;

  backgroundObject->SetActive(opened);
  for (const auto& button : buttons) {
    untilDestroyed += button->clicked.Subscribe([this] { Spawn(ShowAdsDialog()); });
  }
}

Task<> NewGameAds::ShowAdsDialog() {
  OpenAndRemember(adsDialogTemplate, AdsOpenedSettingKeyName);
  // The looks are swapped only after this wait, when the dialog hides the button, so that the user
  // does not see the change.
  co_await Delay(SecondsUntilTheDialogCoversTheButton);
  activeAdsStateObject->SetActive(false);
  nonActiveAdsStateObject->SetActive(true);
}

bool FhGameAd::IsTryNewGameAdsWasOpened() {
  return StoredSettings().GetBool(AdsOpenedSettingKeyName);
}

void FhGameAd::ShowAdsDialog() const {
  OpenAndRemember(adsDialogTemplate, AdsOpenedSettingKeyName);
}

void FhGameAd::OnActivate() {
  // Only an ad that has been opened takes days off: on the 14th it is hidden, on the 15th shown,
  // by the UTC date. One not yet opened shows every day, once enough has been played.
  const bool dayOff = IsTryNewGameAdsWasOpened() && DateTime::UtcNow().Civil().day % 2 == 0;
  if (HasPlayedEnough() && !dayOff) {
    ButtonHandler::OnActivate();
  } else {
    adCanvas->SetActive(false);
  }
}

void OtherGames::OnActivate() {
  ButtonHandler::OnActivate();
  if (backgroundObject) backgroundObject->SetActive(false);
}

void OtherGamesArea::Start() {
  const auto& config = Game::Instance().RemoteConfig();
  const bool ydl = config.ydlButton.enabled.Value();
  const bool fh = config.fhButton.enabled.Value();
  // Each ad needs the other's switch to be off, so with both on neither shows, and the clash is
  // reported instead of thrown.
  ydlAd->SetActive(ydl && !fh);
  fhAd->SetActive(fh && !ydl);
  if (ydl && fh) {
    Exceptions::Report(std::make_exception_ptr(std::runtime_error(
        "[TryNewGame]: Ydl and Fh buttons are enabled at the same time. This is not allowed!")));
  } else {
    otherGames->SetActive(false);
  }
}

}  // namespace Corvel::App
