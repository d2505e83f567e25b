/*
 * Leads the user from entering an address, through sending it, to success or a retry, with each
 * wait raced against the cancel button until the request succeeds. `Show` drives the whole course,
 * and the state objects switch what is seen at each stage.
 */
#include "Game/App/Beta/JoinBetaTestersProgramDialog.h"

#include "Engine/Async/Waits.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/App/Beta/BetaTestersClubService.h"
#include "Game/Infrastructure/Dialogs/ModalDialogAnimations.h"
#include "Game/Infrastructure/Extensions/StringExtensions.h"

namespace Corvel::App {

void JoinBetaTestersProgramDialog::Start() {
  content->SetActive(false);
  // The button can be clicked only while the address is valid, so `JoinToBetaProgram` starts from
  // one that passed this check.
  untilDestroyed += emailInputField->Observe().Subscribe(
      [this](const std::string& email) { okButton->interactable = StringExtensions::IsValidEmail(email); });
  untilDestroyed += successState->Enter.Subscribe([this] { cancelButton->Owner().SetActive(false); });
}

Task<ModalDialogResult> JoinBetaTestersProgramDialog::Show(bool autoHide) {
  // By then `Start` has hidden the content.
  co_await NextFrame();
  co_await ShowWithAnimation();
  const bool confirmed = co_await WaitForUserSelection();
  // Cancelling the form sends nothing, as the second half is then skipped. A cancel during sending
  // or after an error ends here too, and hides the dialog whatever `autoHide` says.
  if (!confirmed || !co_await JoinToBetaProgram()) {
    co_await HideWithAnimation();
    co_return ModalDialogResult::Cancel;
  }

  successState->Set();
  co_await finishButton->WaitForClick();
  if (autoHide) co_await HideWithAnimation();
  co_return ModalDialogResult::Ok;
}

Task<bool> JoinBetaTestersProgramDialog::JoinToBetaProgram() {
  do {
    waitingForResponseState->Set();
    // The address is read anew on each attempt, so one corrected after an error is the one sent.
    const auto request = BetaTestersClubService::CreateRequestToJoin(UserEmail());
    // What has been sent cannot be called back, so its answer is heard even when the dialog is gone.
    SceneManager::Instance().Stage().Spawn(request);
    if (!co_await ComesBeforeCancel(request)) co_return false;
    if (request.Result().IsSuccess()) co_return true;
    errorState->Set();
  } while (co_await ComesBeforeCancel(tryAgainButton->WaitForClick()));
  co_return false;
}

Task<bool> JoinBetaTestersProgramDialog::ComesBeforeCancel(AnyTask task) const {
  // `WhenAny` gives the position of the task that finished first, so 0 means the task and 1 the
  // cancel button.
  co_return co_await WhenAny({task, cancelButton->WaitForClick()}) == 0;
}

Task<> JoinBetaTestersProgramDialog::ShowWithAnimation() const {
  content->SetActive(true);
  // The animation is optional: without one the content simply appears.
  if (const auto show = Owner().Get<IShowModalDialogAnimation>()) co_await show->ShowDialogWithAnimation();
}

Task<> JoinBetaTestersProgramDialog::HideWithAnimation() const {
  if (const auto hide = Owner().Get<IHideModalDialogAnimation>()) co_await hide->HideDialogWithAnimation();
  // Tested again because the object may have gone while the animation ran.
  if (content) content->SetActive(false);
}

}  // namespace Corvel::App
