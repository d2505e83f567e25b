/*
 * Runs the dialog as one coroutine: Start hides it, Ask shows it and turns the clicked button into
 * a result, and Show turns a cancellation into Aborted.
 */
#include "Game/Player/CustomModeConfirmationDialog.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Game/Infrastructure/TimelinePlaybackExtensions.h"

namespace Corvel::Multiplication {

using Result = CustomModeConfirmationDialogResult;

void CustomModeConfirmationDialog::Start() {
  content->SetActive(false);
  background->SetActive(false);
}

Task<Result> CustomModeConfirmationDialog::Show() {
  return OrIfCanceled(Ask(), Result::Aborted);
}

Task<Result> CustomModeConfirmationDialog::Ask() const {
  // Gives Start a frame to hide the content, which would undo the next line if it came later.
  co_await NextFrame();
  content->SetActive(true);
  co_await PlayAsync(showTimeline);

  Result result = Result::Canceled;
  // 0 is the index of the proceed button in this list.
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
