#pragma once

#include "Engine/Ui/Button.h"
#include "Game/Infrastructure/Scenes/SceneLoader.h"

namespace Corvel::Infrastructure {

class LoadSceneButton final : public Component {
 public:
  Ref<Button> button;
  Ref<SceneLoader> sceneLoader;
  SceneReference sceneToLoad;

 private:
  void Start() override;
};

/// Loads the active scene anew, so a protected loader challenges the user first.
class ReloadLevelButton final : public Component {
 public:
  Ref<Button> button;
  Ref<SceneLoader> loader;

 private:
  void Start() override;
};

}  // namespace Corvel::Infrastructure
