/*
 * Offers a store review after the game is completed and remembers that it was taken up. The
 * selector recomputes its state when either flag changes, while the dialog takes the player
 * through a choice, the parental gate and then the store page. Setting appWasReviewedVariable is
 * what lets a selector watching the same variable withdraw the offer.
 */
#include "Game/App/Rating/ReviewOffer.h"

#include "Engine/Core/Device.h"
#include "Engine/Reactive/Operators.h"
#include "Engine/Services/BuildSettings.h"
#include "Engine/Services/IUrlOpener.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/App/Links/StorePages.h"
#include "Game/Infrastructure/Build/AppBuildSettings.h"

namespace Tarnwell::Areas {
namespace {

bool IsReviewRequired(bool gameCompleted, bool appWasReviewed) {
  const Store store = AppBuildSettings::Store();
  // StorePage falls back to Google Play for every store but AppStore, so a store added here needs
  // a branch there.
  return gameCompleted && !appWasReviewed && (store == Store::GooglePlay || store == Store::AppStore);
}

std::string StorePage() {
  if (AppBuildSettings::Store() == Store::AppStore) {
    return StorePages::AppStore(Service<BuildSettings>().Get("appStoreId"));
  }
  return StorePages::GooglePlay(AppBuildSettings::ApplicationIdentifier());
}

}  // namespace

void ReviewUsStateSelector::OnActivate() {
  subscriptions +=
      CombineLatest(gameCompletedVariable->Observe(), appWasReviewedVariable->Observe(), &IsReviewRequired)
          .Subscribe(
              [this](bool required) { (required ? reviewRequiredState : reviewNotRequiredState)->Set(); });
}

Task<> ReviewUsDialog::RequestReviewAsync() {
  const ModalDialogResult choice = co_await dialog->Show(true);
  // Only Cancel is reported here; results other than Ok and Cancel end without an event.
  if (choice == ModalDialogResult::Cancel) AppAnalytics::Workflow::ReviewUsClicked(false, true);
  if (choice != ModalDialogResult::Ok) co_return;

  const bool passed = co_await ParentGateScenesGuard::ChallengeUser(challengeDialog, "ReviewUs");
  // A failed gate leaves the flag unset, so the offer remains open.
  if (passed) {
    Service<IUrlOpener>().Open(StorePage());
    appWasReviewedVariable->SetValue(true);
  }
  AppAnalytics::Workflow::ReviewUsClicked(true, passed);
}

}  // namespace Tarnwell::Areas
