/*
 * Shows the interview invitation for a given source, reports the user's answer and opens the link
 * if it was accepted. The source selects both the remote settings and the dialog's template, and
 * each lookup checks it first.
 */
#include "Game/App/Beta/InterviewRequestDialog.h"

#include <fmt/core.h>

#include "Engine/Core/Device.h"
#include "Engine/Scene/TemplateCatalogue.h"
#include "Engine/Services/IUrlOpener.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/Game.h"
#include "Game/Infrastructure/Dialogs/ModalDialogManager.h"

namespace Tarnwell::Areas::InterviewRequestDialog {
namespace {

// Only builds the exception and leaves the throwing to the caller, so that a function can end in a
// `throw` and the message names its own parameter.
std::invalid_argument Unsupported(std::string_view parameter, std::string_view value) {
  return std::invalid_argument(fmt::format("{}: '{}' value is not supported", parameter, value));
}

// A new source is refused until this check admits it; the settings and the dialog address must
// then be chosen for it as well.
void RequireKnown(InterviewRequestSource source, std::string_view parameter) {
  if (source != InterviewRequestSource::BetaButton) throw Unsupported(parameter, NameOf(source));
}

}  // namespace

Task<> RequestReviewFor(InterviewRequestSource source) {
  const auto dialog = TemplateCatalogue<ModalDialog>().at(GetDialogAddressFor(source));
  const ModalDialogResult choice = co_await ModalDialogManager::ShowModal(dialog);
  // Has to come before the report, because `GetInterviewResultFor` throws for this choice. An
  // aborted dialog leaves no trace in analytics.
  if (choice == ModalDialogResult::Aborted) co_return;

  AppAnalytics::InterviewRequest::InterviewRequestDialogShown(source, GetInterviewResultFor(choice));
  if (choice == ModalDialogResult::Ok) Service<IUrlOpener>().Open(GetConfigFor(source).interviewLink.Value());
}

// An unknown source throws here rather than counting as switched off.
bool IsEnabledFor(InterviewRequestSource source) {
  return GetConfigFor(source).isEnabled.Value();
}

const IInterviewRequestRemoteConfig& GetConfigFor(InterviewRequestSource source) {
  RequireKnown(source, "source");
  return Game::Instance().RemoteConfig().interviewRequestBetaButtom;
}

InterviewRequestResult GetInterviewResultFor(ModalDialogResult dialogResult) {
  if (dialogResult == ModalDialogResult::Ok) return InterviewRequestResult::LinkFollowed;
  if (dialogResult == ModalDialogResult::Cancel) return InterviewRequestResult::Skipped;
  throw Unsupported("dialogResult", NameOf(dialogResult));
}

std::string GetDialogAddressFor(InterviewRequestSource interviewRequestSource) {
  RequireKnown(interviewRequestSource, "interviewRequestSource");
  return "InterviewRequestDialog.Beta";
}

}  // namespace Tarnwell::Areas::InterviewRequestDialog
