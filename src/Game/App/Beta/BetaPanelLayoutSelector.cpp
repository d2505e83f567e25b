/*
 * Decides once, at the start, which of three groups of objects a panel shows. It first records
 * whether the player has come far enough for the beta, then works out the conditions so that
 * exactly one group is switched on.
 */
#include "Game/App/Beta/BetaPanelLayoutSelector.h"

#include "Engine/Services/SettingsStore.h"
#include "Game/App/Beta/InterviewRequestDialog.h"
#include "Game/Configuration/RemoteConfig.h"
#include "Game/Game.h"
#include "Game/Infrastructure/Extensions/SceneObjectExtensions.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"

namespace Corvel::App {
namespace {

constexpr const char* BetaActivatedKey = "InAppStore.Beta.Activated";

}  // namespace

void BetaPanelLayoutSelector::Start() {
  using namespace Tarnwell::Areas;
  const auto& club = Game::Instance().RemoteConfig().betaClub;
  // The level must be passed, not just reached: with a minimum of 5, a code of 5 is not enough but
  // 6 is. The flag is stored and not cleared here, so raising the minimum later takes nothing
  // away.
  if (GameState::Progress().ActiveLevelCode() > club.minLevelToEnableBeta.Value()) {
    StoredSettings().SetBool(BetaActivatedKey, true);
  }

  const bool interview = InterviewRequestDialog::IsEnabledFor(InterviewRequestSource::BetaButton);
  // Without a service to send it to, no address could ever be taken.
  const bool beta =
      !interview && StoredSettings().GetBool(BetaActivatedKey) && !club.apiServiceUrl.Value().empty();
  SceneObjectExtensions::SetActive(requestReviewObjects, interview);
  SceneObjectExtensions::SetActive(betaProgramObjects, beta);
  SceneObjectExtensions::SetActive(defaultLayoutObjects, !interview && !beta);
}

}  // namespace Corvel::App
