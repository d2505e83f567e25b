#include "Content/Start/LoadingScene.h"

#include "Content/Assets/Variables.h"
#include "Content/Vocabulary/Shapes.h"
#include "Game/Infrastructure/Bindings/FloatBindings.h"
#include "Game/Localization/DirectionStates.h"
#include "Game/Scenes/LoadingScreen.h"

namespace Content {

void LoadingScene(SceneObject& root) {
  auto screen = Screen(root, "Loading");
  auto pictures = At(screen->AddChild("Pictures"), {0, 50});
  for (const char* picture : {"loading/1", "loading/2", "loading/3", "loading/4"})
    Hidden(Art(pictures, picture));
  root.Add<LoadingScreen>()->imagesContainer = pictures;

  auto bar = At(Slab(screen, "pill", {460, 48}), {0, -200});
  bar->Owner().Add<RevertXScaleInRTLLocale>();
  auto fill = root.Add<BindFillAmountToGlobalVariable>();
  fill->image = Slab(bar, "rounded", {436, 26}, Palette::Green);
  fill->variable = Variables::LoadingProgress();
}

}  // namespace Content
