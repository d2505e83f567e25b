#include "Content/Vocabulary/Navigation.h"

#include "Content/Vocabulary/Motion.h"
#include "Engine/Drawing/Camera.h"
#include "Game/Infrastructure/Scenes/SceneButtons.h"
#include "Game/Scenes/NavigateBackButton.h"

namespace Content {

Ref<Button> LeadsTo(Ref<Button> button, SceneReference scene, Ref<SceneLoader> loader) {
  auto link = button->Owner().Add<LoadSceneButton>();
  link->button = button;
  link->sceneLoader = std::move(loader);
  link->sceneToLoad = std::move(scene);
  return button;
}

Ref<Button> LeadsBack(Ref<Button> button) {
  auto link = button->Owner().Add<NavigateBackButton>();
  link->button = button;
  link->sceneLoader = Scenes::Loader();
  return button;
}

void OpeningCurtain(SceneObject& root) {
  auto curtain = Screen(root, "Curtain", Layer::Curtain);
  Stretch(Art(curtain, "ui/white", Camera::Sky));
  FadeOut(Entrance(curtain), curtain, 0, 0.25F);
}

}  // namespace Content
