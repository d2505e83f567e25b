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
  const int threshold = Game::Instance().RemoteConfig().betaClub.minLevelToEnableBeta.Value();
  if (GameState::Progress().ActiveLevelCode() > threshold) StoredSettings().SetBool(BetaActivatedKey, true);

  const bool interview = InterviewRequestDialog::IsEnabledFor(InterviewRequestSource::BetaButton);
  const bool beta = !interview && StoredSettings().GetBool(BetaActivatedKey);
  SceneObjectExtensions::SetActive(requestReviewObjects, interview);
  SceneObjectExtensions::SetActive(betaProgramObjects, beta);
  SceneObjectExtensions::SetActive(defaultLayoutObjects, !interview && !beta);
}

}  // namespace Corvel::App
