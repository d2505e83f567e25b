#include "Game/Player/CustomModeConfirmationDialog.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Game/Infrastructure/TimelinePlaybackExtensions.h"

namespace Corvel::Multiplication {
namespace {

using Result = CustomModeConfirmationDialogResult;

/// Not a member, so that it is still there to answer when the dialog goes.
Task<Result> AbortedIfCanceled(Task<Result> question) {
  co_return (co_await SuppressCancellation(question)).value_or(Result::Aborted);
}

}  // namespace

void CustomModeConfirmationDialog::Start() {
  content->SetActive(false);
  background->SetActive(false);
}

Task<Result> CustomModeConfirmationDialog::Show() {
  return AbortedIfCanceled(Ask());
}

Task<Result> CustomModeConfirmationDialog::Ask() const {
  co_await NextFrame();
  content->SetActive(true);
  co_await PlayAsync(showTimeline);

  Result result = Result::Canceled;
  if (co_await WhenAny({proceedButton->WaitForClick(), cancelButton->WaitForClick()}) == 0) {
    result = keepProgressToggle->IsOn() ? Result::KeepProgress : Result::ResetProgress;
  } else {
    co_await PlayAsync(hideTimeline);
  }
  content->SetActive(false);
  Log::Info("[CustomModeConfirmationDialog]: {0}", NameOf(result));
  co_return result;
}

}  // namespace Corvel::Multiplication
