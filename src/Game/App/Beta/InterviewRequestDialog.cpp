#include "Game/App/Beta/InterviewRequestDialog.h"

#include <fmt/core.h>

#include "Engine/Core/Device.h"
#include "Engine/Scene/TemplateCatalogue.h"
#include "Engine/Services/IUrlOpener.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/Configuration/RemoteConfig.h"
#include "Game/Game.h"
#include "Game/Infrastructure/Dialogs/ModalDialogManager.h"

namespace Tarnwell::Areas::InterviewRequestDialog {
namespace {

void RequireKnown(InterviewRequestSource source, std::string_view parameter) {
  if (source == InterviewRequestSource::BetaButton) return;
  throw std::invalid_argument(fmt::format("{}: '{}' value is not supported", parameter, NameOf(source)));
}

const IInterviewRequestRemoteConfig& GetConfigFor(InterviewRequestSource source) {
  RequireKnown(source, "source");
  return Game::Instance().RemoteConfig().interviewRequestBetaButtom;
}

}  // namespace

Task<> RequestReviewFor(InterviewRequestSource source) {
  const auto dialog = TemplateCatalogue<ModalDialog>().at(GetDialogAddressFor(source));
  const ModalDialogResult choice = co_await ModalDialogManager::ShowModal(dialog);
  if (choice == ModalDialogResult::Aborted) co_return;

  const bool accepted = choice == ModalDialogResult::Ok;
  AppAnalytics::InterviewRequest::InterviewRequestDialogShown(
      source, accepted ? InterviewRequestResult::LinkFollowed : InterviewRequestResult::Skipped);
  if (accepted) Service<IUrlOpener>().Open(GetConfigFor(source).interviewLink.Value());
}

bool IsEnabledFor(InterviewRequestSource source) {
  return GetConfigFor(source).isEnabled.Value();
}

std::string GetDialogAddressFor(InterviewRequestSource interviewRequestSource) {
  RequireKnown(interviewRequestSource, "interviewRequestSource");
  return "InterviewRequestDialog.Beta";
}

}  // namespace Tarnwell::Areas::InterviewRequestDialog
