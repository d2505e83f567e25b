/*
 * Asks the player for a rating through the store's own flow or the game's dialog, and ends each
 * request in a RateUsRequestResult. The store flow runs in two awaited steps, and a failure in
 * either is reported and ends the request. The dialog route first checks for an earlier yes, so
 * that a player who agreed is not asked again.
 */
#include "Game/App/Rating/RateUsComponents.h"

#include "Engine/Core/Device.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/IStoreReview.h"
#include "Game/App/Rating/AppRating.h"
#include "Game/Infrastructure/Diagnostics/Exceptions.h"

namespace Tarnwell::Areas {
namespace {

// The exception is built only to be reported; callers branch on the returned bool.
bool ReportIfFailed(std::string_view step, StoreReviewError error) {
  if (error == StoreReviewError::None) return false;
  const auto message = fmt::format("[RateUs]: Failed to {} review flow with: '{}'.", step, NameOf(error));
  Exceptions::Report(std::make_exception_ptr(std::runtime_error(message)));
  return true;
}

}  // namespace

Task<RateUsRequestResult> GooglePlayRateUsComponent::RequestReviewIfRequiredAsync() {
  IStoreReview& store = Service<IStoreReview>();
  if (ReportIfFailed("request", co_await store.RequestReviewFlow())) {
    co_return RateUsRequestResult::NativeError;
  }
  if (ReportIfFailed("launch", co_await store.LaunchReviewFlow())) co_return RateUsRequestResult::NativeError;
  co_return RateUsRequestResult::NativeOk;
}

Task<RateUsRequestResult> UnsupportedStoreRateUsComponent::RequestReviewIfRequiredAsync() {
  Log::Info("[RateUs]: ignore rate us request. Unsupported store.");
  co_return RateUsRequestResult::NativeError;
}

Task<RateUsRequestResult> CustomRateUsDialog::RequestReviewIfRequiredAsync() {
  if (appWasRatedVariable->Value()) co_return RateUsRequestResult::NotRequired;
  const RateUsRequestResult result = co_await RequestReviewAsync();
  // Set only after OK, so "not now" leaves the dialog available for a later request.
  if (result == RateUsRequestResult::SelectedOk) appWasRatedVariable->SetValue(true);
  co_return result;
}

// Called directly, this neither checks nor sets appWasRatedVariable.
Task<RateUsRequestResult> CustomRateUsDialog::RequestReviewAsync() {
  if (co_await dialog->Show(true) != ModalDialogResult::Ok) co_return RateUsRequestResult::SelectedNotNow;
  AppRating::OpenAppReviewPageInStoreApp();
  co_return RateUsRequestResult::SelectedOk;
}

}  // namespace Tarnwell::Areas
