/*
 * Each click starts a load and spawns its task, as the click handler cannot await it; the result
 * is ignored.
 */
#include "Game/Infrastructure/Scenes/SceneButtons.h"

#include "Engine/Scene/SceneManager.h"

namespace Corvel::Infrastructure {

void LoadSceneButton::Start() {
  untilDestroyed += button->clicked.Subscribe([this] { Spawn(sceneLoader->LoadScene(sceneToLoad)); });
}

void ReloadLevelButton::Start() {
  untilDestroyed +=
      button->clicked.Subscribe([this] { Spawn(loader->LoadScene(SceneManager::Instance().ActiveScene())); });
}

}  // namespace Corvel::Infrastructure
