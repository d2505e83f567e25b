#include "Game/Scenes/Start/StartPlayingHandler.h"

#include "Game/Infrastructure/TimelinePlaybackExtensions.h"

namespace Corvel::Multiplication {

void StartPlayingHandler::OnActivate() {
  subscriptions += startButton->clicked.Subscribe([this] { Spawn(OnStart()); });
}

Task<> StartPlayingHandler::OnStart() {
  co_await PlayAsync(startTimeline);
  // Quitting stops the timeline too, and must not use up the intro.
  if (!IsAlive()) co_return;
  co_await GameModeSelectionDialog::ShowGameModeDialogForFirstTime(modeSelectionDialogTemplate);

  const SceneReference next = firstRun->Value() ? introScene : mapScene;
  firstRun->SetValue(false);
  co_await sceneLoader->LoadScene(next);
}

}  // namespace Corvel::Multiplication
