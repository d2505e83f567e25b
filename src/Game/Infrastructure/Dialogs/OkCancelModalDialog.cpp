/*
 * Shows the content, waits for the first click and maps it to a result. A cancelled wait at any
 * step ends as `Aborted` instead of an exception.
 */
#include "Game/Infrastructure/Dialogs/OkCancelModalDialog.h"

#include "Engine/Async/Waits.h"
#include "Game/Infrastructure/TimelinePlaybackExtensions.h"

namespace Corvel::Infrastructure {

Task<ModalDialogResult> OkCancelModalDialog::Show(bool autoHide) {
  return OrIfCanceled(Ask(autoHide), ModalDialogResult::Aborted);
}

Task<ModalDialogResult> OkCancelModalDialog::Ask(bool autoHide) {
  // By then `Start` has hidden the content.
  co_await NextFrame();
  content->SetActive(true);
  if (showTimeline) co_await PlayAsync(showTimeline);

  // Ok goes in first, so index 0 means confirmed, whether or not there is a cancel button.
  std::vector<AnyTask> clicks{okButton->WaitForClick()};
  if (cancelButton) clicks.push_back(cancelButton->WaitForClick());
  const bool confirmed = co_await WhenAny(std::move(clicks)) == 0;

  if (autoHide && hideTimeline) co_await PlayAsync(hideTimeline);
  // Tested again because the object may have gone during the waits above.
  if (autoHide && content) content->SetActive(false);
  co_return confirmed ? ModalDialogResult::Ok : ModalDialogResult::Cancel;
}

}  // namespace Corvel::Infrastructure
