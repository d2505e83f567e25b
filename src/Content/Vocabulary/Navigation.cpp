/*
 * Links buttons to scene changes and opens a new scene from behind a curtain. Both links put a
 * component on the button's own object and hand the button back, so calls nest. The curtain and
 * the loading scene share one optional picture, which has to be set before the next scene calls
 * for its curtain.
 */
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
  auto opening = Entrance(curtain);
  // Or a pause in the first moments would leave its menu behind the curtain.
  opening->ignoresTimeScale = true;
  // The picture shrinks from 0 to 0.3 seconds and the curtain fades from 0.15 to 0.4, so the
  // picture is gone before its backing is.
  FadeOut(opening, curtain, 0.15F, 0.25F);
  // Taking the picture empties the slot, so a scene that opens later without a new one gets a
  // plain curtain.
  if (const auto picture = std::exchange(LoadingPicture(), std::nullopt)) {
    PopOut(opening, At(Art(curtain, *picture), LoadingPicturePlace), 0, 0.3F);
  }
}

std::optional<Picture>& LoadingPicture() {
  return Lazy([] { return std::optional<Picture>(); });
}

}  // namespace Content
