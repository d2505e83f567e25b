#pragma once

#include <string>

#include "Game/App/ButtonHandler.h"
#include "Game/App/Rating/RequestOutcomes.h"
#include "Game/Configuration/RemoteConfig.h"
#include "Game/Infrastructure/Dialogs/IModalDialog.h"

namespace Tarnwell::Areas {

/// The invitation to talk to the maker. It is switched on, and given its link, remotely.
namespace InterviewRequestDialog {

Task<> RequestReviewFor(InterviewRequestSource source);
bool IsEnabledFor(InterviewRequestSource source);
const IInterviewRequestRemoteConfig& GetConfigFor(InterviewRequestSource source);
/// Throws for `Aborted`, which is nobody's answer.
InterviewRequestResult GetInterviewResultFor(ModalDialogResult dialogResult);
/// Where the dialog is found in the `TemplateCatalogue` of `ModalDialog`s.
std::string GetDialogAddressFor(InterviewRequestSource interviewRequestSource);

}  // namespace InterviewRequestDialog

class RequestReviewButton final : public ButtonHandler {
  void OnClick() override {
    Spawn(InterviewRequestDialog::RequestReviewFor(InterviewRequestSource::BetaButton));
  }
};

}  // namespace Tarnwell::Areas
