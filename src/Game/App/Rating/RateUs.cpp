/*
 * Compares the player's level with a stored mark, and asks for a rating if the level lies beyond
 * the mark and is listed. The request goes to the store's component or to a custom dialog, its
 * result goes to analytics, and only then does the mark move up to the level.
 */
#include "Game/App/Rating/RateUs.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/ScopedInstance.h"
#include "Engine/Services/SettingsStore.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/App/Rating/RatingConfig.h"
#include "Game/Infrastructure/Build/AppBuildSettings.h"
#include "Game/Infrastructure/Diagnostics/Exceptions.h"
#include "Game/Infrastructure/Extensions/DateTimeExtensions.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"

namespace Tarnwell::Areas {
namespace {

std::string Now() {
  return DateTimeExtensions::ToISOString(DateTime::UtcNow());
}

int ReadMark() {
  SettingsStore& settings = StoredSettings();
  // An old section number is carried over once: 3 becomes the mark for level 3.1. The new value is
  // written before the old key is deleted, so a stop between the two loses nothing.
  if (const int section = settings.GetEncryptedInt(RateUs::OldProgressSettingKey); section != 0) {
    settings.SetEncryptedInt(RateUs::NewProgressSettingKey,
                             LevelDescriptor{section, 1}.AsSingleDigitNumber());
    settings.Delete(RateUs::OldProgressSettingKey);
  }
  // The mark defaults to level 1.1, so the very first level does not ask.
  return settings.GetEncryptedInt(RateUs::NewProgressSettingKey, LevelDescriptor{1, 1}.AsSingleDigitNumber());
}

}  // namespace

Task<> RateUs::RequestReviewIfRequired() {
  const LevelDescriptor level{GameState::Progress().ActiveSectionId(), GameState::Progress().ActiveLevelId()};
  const int mark = ReadMark();
  const int current = level.AsSingleDigitNumber();
  Log::Info("[{0}] [RateUs:RequestReviewIfRequired] RateUsProgress: {1}. CurrentStateProgress: {2}.", Now(),
            mark, current);
  if (mark >= current) {
    Log::Info("[{0}]  [RateUs:RequestReviewIfRequired]. Skip review request.", Now());
    co_return;
  }

  const auto levels = RatingConfig::Instance().LevelsToShowRateUsDialog();
  // A level that is not listed leaves the mark where it is.
  if (!levels.contains(level)) co_return;
  Log::Info("[{0}] [RateUs]: requesting review. Dialog type: {1}", Now(), NameOf(levels.at(level)));
  co_await RequestReview(levels.at(level), level.ToString());
  // Reached only when the request ends normally; after an exception the mark stays, and the level
  // can ask again.
  StoredSettings().SetEncryptedInt(NewProgressSettingKey, current);
}

Task<> RateUs::RequestReview(RateUsDialogType dialogType, std::string context) {
  // The result is an argument, so the event is sent only once the user's answer is in.
  AppAnalytics::Workflow::RateUsRequested(dialogType, co_await Ask(dialogType), context);
}

IRateUsComponent& RateUs::GetSystemRateUsComponent() {
  if (AppBuildSettings::Store() == Store::GooglePlay) return GooglePlayRateUsComponent::Instance();
  return UnsupportedStoreRateUsComponent::Instance();
}

Task<> RateUs::CheckAndReportErrors() {
  // The task is spawned and not awaited by `Start`, so failures are reported here.
  try {
    co_await SuppressCancellation(RequestReviewIfRequired());
  } catch (const std::exception&) {
    Exceptions::Report(std::current_exception());
  }
}

Task<RateUsRequestResult> RateUs::Ask(RateUsDialogType dialogType) {
  if (dialogType == RateUsDialogType::Native) {
    co_return co_await GetSystemRateUsComponent().RequestReviewIfRequiredAsync();
  }
  const ScopedInstance dialog(customRateUsDialogTemplate);
  co_return co_await dialog->RequestReviewIfRequiredAsync();
}

}  // namespace Tarnwell::Areas
