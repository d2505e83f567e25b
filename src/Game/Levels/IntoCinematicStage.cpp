/*
 * Races the opening story against a click on its button and lets the winner decide how the
 * sequence goes on. A skip starts loading the target scene and ends the sequence. A story that
 * played out relabels the button and waits for one more click.
 */
#include "Game/Levels/IntoCinematicStage.h"

#include "Engine/Async/Waits.h"
#include "Engine/Text/LocalizedText.h"
#include "Game/Configuration/RemoteConfig.h"
#include "Game/Game.h"
#include "Game/Infrastructure/TimelinePlaybackExtensions.h"

namespace Corvel::Multiplication {

Task<IStageRunResult> IntoCinematicStage::Run() {
  const bool playedOut = co_await PlayUnlessSkipped();
  if (!playedOut) {
    Spawn(sceneLoader->LoadScene(sceneReference));
    co_return SkipNextStages();
  }
  if (IsAlive() && proceedButton) {
    OfferToProceed();
    co_await ClickOrDestruction(proceedButton);
  }
  co_return StageCompleted();
}

Task<bool> IntoCinematicStage::PlayUnlessSkipped() {
  // It ends with the story, or a late answer of the server could take away the only way on.
  const Subscription permission = Game::Instance().RemoteConfig().cinematic.canSkipIntro.Subscribe(
      [this](bool canSkip) { proceedButton->Owner().SetActive(canSkip); });

  // The index names the winner: 0 for the story, 1 for the click. A cancelled wait has no index;
  // the timelines are then stopped and the story counts as played out, so no scene is loaded.
  const auto first = co_await SuppressCancellation(
      WhenAny({PlaySequentiallyAsync(timelines), proceedButton->WaitForClick()}));
  if (first) co_return *first == 0;
  for (const auto& timeline : timelines) {
    if (timeline) timeline->Stop();
  }
  co_return true;
}

void IntoCinematicStage::OfferToProceed() {
  // Comes before the early return, because a button already visible for skipping needs the new
  // text too.
  proceedButtonLabel->Owner().Get<LocalizedText>()->SetString(proceedButtonLabelText);
  if (proceedButton->Owner().ActiveSelf()) return;
  proceedButton->Owner().SetActive(true);
  Spawn(PlayAsync(showButtonTimeline));
}

}  // namespace Corvel::Multiplication
