/*
 * Drives the time scale and the mixer's pause together from two sources, scene loads and
 * application state changes; whichever came last decides.
 */
#include "Game/Infrastructure/States/GameRunningStateManager.h"

#include "Engine/Async/FrameLoop.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/SceneManager.h"

namespace Corvel::Infrastructure {
namespace {

void SetPaused(bool paused) {
  Frames().timeScale = paused ? 0 : 1;
  AudioMixer::Instance().paused = paused;
}

}  // namespace

void GameRunningStateManager::Start() {
  untilDestroyed += SceneManager::Instance().sceneLoaded.Subscribe([](const auto&) { SetPaused(false); });
  // Without the null test, an absent state would match an unset pauseGameState and pause the game.
  untilDestroyed += applicationState->Subscribe(
      [this](const Ref<ApplicationState>& state) { SetPaused(state && state == pauseGameState); });
  Owner().KeepAcrossScenes();
}

}  // namespace Corvel::Infrastructure
