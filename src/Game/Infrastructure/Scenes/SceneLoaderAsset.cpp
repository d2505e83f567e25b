/*
 * Changes scenes in two stages: the loading scene replaces the active one, then the target loads
 * behind it with its activation held back. Reloading and going back are ordinary loads through
 * LoadScene, so the one flag that refuses overlapping loads covers them too.
 */
#include "Game/Infrastructure/Scenes/SceneLoaderAsset.h"

#include <algorithm>

#include "Engine/Async/Waits.h"
#include "Engine/Core/ScopeGuard.h"
#include "Engine/Scene/SceneManager.h"

namespace Corvel::Infrastructure {
namespace {

bool& AnyLoadIsUnderWay() {
  return Lazy([] { return false; });
}

}  // namespace

Task<bool> SceneLoaderAsset::LoadScene(SceneReference sceneReference) {
  return Own(Load(std::move(sceneReference)));
}

Task<> SceneLoaderAsset::ReloadCurrentScene() {
  co_await LoadScene(SceneManager::Instance().ActiveScene());
}

Task<> SceneLoaderAsset::NavigateBack() {
  if (previousScene_) co_await LoadScene(*previousScene_);
}

Task<bool> SceneLoaderAsset::Load(SceneReference target) {
  SceneManager& scenes = SceneManager::Instance();
  // Found out before the scene is left, or the player would be stranded on the loading scene.
  scenes.Require(target);
  bool& underWay = AnyLoadIsUnderWay();
  // The flag is claimed before the scope guard exists, so a refused load cannot clear the flag of
  // the running one.
  if (std::exchange(underWay, true)) co_return false;
  const ScopeGuard done([&underWay] { underWay = false; });

  progress->SetValue(0);
  // Taken before the loading scene becomes active, or NavigateBack would return to that one.
  previousScene_ = scenes.ActiveScene();
  co_await scenes.Load(sceneLoadingScene)->completion.GetTask();
  co_await LoadHeldBack(target);
  co_return true;
}

Task<> SceneLoaderAsset::LoadHeldBack(SceneReference target) {
  const auto load = SceneManager::Instance().Load(target);
  load->allowActivation = false;
  float passedTime = 0;
  float expectedValue = 0;
  while (true) {
    passedTime += Frames().deltaTime;
    expectedValue += passedTime < minimumDurationInSeconds ? passedTime / minimumDurationInSeconds : 1;
    const float reached = std::min(expectedValue, load->progress);
    if (reached >= SceneLoad::ReadyProgress) break;
    progress->SetValue(reached);
    co_await NextFrame();
  }
  progress->SetValue(1);
  // Gives the full progress value a frame of its own before the target takes over.
  co_await NextFrame();
  load->allowActivation = true;
  co_await load->completion.GetTask();
}

}  // namespace Corvel::Infrastructure
