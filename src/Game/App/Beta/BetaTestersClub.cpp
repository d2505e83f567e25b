/*
 * Reports the opened invitation and the click on its join button, then runs the join dialog and
 * passes its success on as a click.
 */
#include "Game/App/Beta/BetaTestersClub.h"

#include "Engine/Scene/ScopedInstance.h"
#include "Game/Analytics/AppAnalytics.h"

namespace Corvel::App {

void BetaTestersClub::OnActivate() {
  AppAnalytics::BetaTesters::JoinDialogOpened();
  subscriptions += joinButton->clicked.Subscribe([this] { Spawn(JoinToProgram()); });
}

Task<> BetaTestersClub::JoinToProgram() {
  AppAnalytics::BetaTesters::JoinButtonClicked();
  // Held by the coroutine, so the dialog lasts until its answer is in.
  const ScopedInstance dialog(modalDialogTemplate);
  if (co_await dialog->Show(true) == ModalDialogResult::Ok) okButton->Click();
}

}  // namespace Corvel::App
