/*
 * Builds the loading screen from four hidden pictures, handed to a LoadingScreen component, and a
 * bar whose fill follows the LoadingProgress variable. The picture on show is noted in
 * LoadingPicture() as the progress changes, and a later loading screen that finds one noted skips
 * the entrance.
 */
#include "Content/Start/LoadingScene.h"

#include "Content/Assets/Variables.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Navigation.h"
#include "Content/Vocabulary/Shapes.h"
#include "Game/Infrastructure/Bindings/FloatBindings.h"
#include "Game/Localization/DirectionStates.h"
#include "Game/Scenes/LoadingScreen.h"

namespace Content {
namespace {

/// The bar shows only if the load turns out to be a slow one.
void ComeIn(SceneObject& pictures, SceneObject& bar) {
  auto entrance = Entrance(pictures);
  entrance->Add<ScaleTrack>(pictures).Key(0, Vec2(0.7F)).Key(0.12F, {1, 1}, Ease::Out);
  FadeIn(entrance, pictures, 0, 0.12F);
  FadeIn(entrance, bar, 0.25F);
}

void NoteShownPicture(const SceneObject& pictures) {
  for (const auto& picture : pictures.Children()) {
    // With no picture active the earlier note stays; with several, the last one wins.
    if (picture->IsActive()) LoadingPicture() = picture->Get<Image>()->sprite;
  }
}

}  // namespace

void LoadingScene(SceneObject& root) {
  auto screen = Screen(root, "Loading");
  auto pictures = At(screen->AddChild("Pictures"), LoadingPicturePlace);
  for (const char* picture : {"loading/1", "loading/2", "loading/3", "loading/4"}) {
    Hidden(Art(pictures, picture));
  }
  root.Add<LoadingScreen>()->imagesContainer = pictures;

  auto bar = At(Slab(screen, "pill", {460, 48}), {0, -200});
  bar->Owner().Add<RevertXScaleInRTLLocale>();
  auto fill = root.Add<BindFillAmountToGlobalVariable>();
  fill->image = Slab(bar, "rounded", {436, 26}, Palette::Green);
  fill->variable = Variables::LoadingProgress();

  // An empty note means that no picture has been on show yet, so the pictures and the bar fade in.
  // Otherwise both stand there from the first frame.
  if (!LoadingPicture()) ComeIn(pictures, bar);
  pictures->untilDestroyed += fill->variable->Subscribe([pictures](float) { NoteShownPicture(pictures); });
}

}  // namespace Content
