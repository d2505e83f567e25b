#pragma once

#include <string>

#include "Game/App/ButtonHandler.h"
#include "Game/App/Rating/RequestOutcomes.h"

namespace Tarnwell::Areas {

/// The invitation to talk to the maker. It is switched on, and given its link, remotely.
namespace InterviewRequestDialog {

Task<> RequestReviewFor(InterviewRequestSource source);
bool IsEnabledFor(InterviewRequestSource source);
/// Where the dialog is found in the `TemplateCatalogue` of `ModalDialog`s.
std::string GetDialogAddressFor(InterviewRequestSource interviewRequestSource);

}  // namespace InterviewRequestDialog

class RequestReviewButton final : public ButtonHandler {
  void OnClick() override {
    Spawn(InterviewRequestDialog::RequestReviewFor(InterviewRequestSource::BetaButton));
  }
};

}  // namespace Tarnwell::Areas
