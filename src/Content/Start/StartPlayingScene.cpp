/*
 * Builds the title screen: a meadow with the koala and a monster, the title ribbon, the start
 * button and the controls in the corners. A single timeline carries the departure: SetOff gives it
 * the koala's cheer and its sound, StartButton adds the shrinking of the button, and
 * StartPlayingHandler receives it with the scenes and the mode dialog. The number format and
 * privacy dialogs are passed as templates to components of their own.
 */
#include "Content/Start/StartPlayingScene.h"

#include "Content/Assets/SharedAsset.h"
#include "Content/Modes/ModeDialogs.h"
#include "Content/Modes/NumbersFormatDialog.h"
#include "Content/Parents/Gate.h"
#include "Content/Parents/Promotions.h"
#include "Content/Parents/WebLinks.h"
#include "Content/Vocabulary/Dialogs.h"
#include "Content/Vocabulary/Navigation.h"
#include "Content/Vocabulary/Ribbon.h"
#include "Content/Vocabulary/Sounds.h"
#include "Content/World/Koala.h"
#include "Content/World/Monster.h"
#include "Content/World/Scenery.h"
#include "Game/Localization/NumbersFormatDialog.h"
#include "Game/Scenes/Start/HuaweiPrivacyPolicyDialogManager.h"
#include "Game/Scenes/Start/StartPlayingHandler.h"

namespace Content {
namespace {

Ref<SkeletonAnimation> Meadow(SceneObject& root) {
  const Place& meadow = PlaceNamed("meadow");
  Scenery(root, meadow, {.variation = 2, .sun = {-535, 265}});
  At(Monster(root, meadow), {400, TrailHeight});
  return At(Koala(root, "wave"), {-380, TrailHeight});
}

void GameTitle(SceneObject& screen) {
  constexpr Vec2 Place{0, 225};
  auto banner = At(Scaled(Ribbon(screen, {"game.title"}), 0.92F), Place);
  Sway(banner, 1.2F, 5);
  const Vec2 above = OutOfSight(Place + Vec2(0, 420));
  // SlideIn takes an offset from the resting place and not a point, hence the subtraction. If
  // OutOfSight left its point as it is, the offset would be (0, 420), straight from above.
  SlideIn(Entrance(banner), banner, above - Place, 0, 0.6F);
}

/// Once pressed it is out of reach, and shrinks away as `leaving` plays.
Ref<Button> StartButton(SceneObject& screen, TimelinePlayer& leaving) {
  auto spot = At(screen.AddChild("Start"), {0, -90});
  Spin(Art(spot, "ui/rays", Palette::White.WithAlpha(0.7F)));
  // The pulse gets an object of its own between the spot and the button. The spot itself is scaled
  // by PopOut, and two animations on one scale would overwrite each other.
  auto beating = spot->AddChild("Beating");
  Pulse(beating);
  auto button = BareButton(beating, "StartButton", {240, 240});
  Art(button, "ui/play");
  // The whole spot stops taking the pointer at the press itself, not when the timeline ends, so a
  // second press during the farewell has no effect.
  spot->untilDestroyed +=
      button->clicked.Subscribe([group = Fader(spot)] { group->receivesPointer = false; });
  PopOut(leaving, spot, 0, 0.3F);
  return button;
}

void SetOff(SceneObject& screen, SkeletonAnimation& koala) {
  auto cheer = Timeline(screen);
  Act(cheer, koala, "cheer");
  Sound(cheer, Speaker(screen, Bus::Emotions), "cheer", 0.02F);

  auto handler = screen.Add<StartPlayingHandler>();
  handler->firstRun = SharedAsset<SettingsBoolVariable>("FirstRun", true);
  // StartButton adds its own track to the timeline, so `cheer` is complete only after this line.
  handler->startButton = StartButton(screen, cheer);
  handler->startTimeline = cheer;
  handler->modeSelectionDialogTemplate = ModeDialog();
  handler->mapScene = Scenes::Map;
  handler->introScene = Scenes::Intro;
  handler->sceneLoader = Scenes::Loader();
}

Ref<ModalDialog> PrivacyConsent(SceneObject& root) {
  const DialogFrame frame = Dialog(root, {860, 560});
  Title(frame.card, {"consent.title"});
  At(Paragraph(frame.card, {"consent.text"}, {740, 260}, 30), {0, 44});
  // The policy button gets the parents' gate as a template, so the dialog itself does not have to
  // build one.
  At(PrivacyPolicyButton(frame.card), {0, -150})->parentGateTemplate = Gate();
  return OkCancel(root, frame);
}

}  // namespace

void StartPlayingScene(SceneObject& root) {
  PlayMusic("music-map");
  auto koala = Meadow(root);
  auto screen = Screen(root, "Controls");
  // The koala that cheers is the one standing in the meadow, so Meadow has to come first.
  SetOff(screen, koala);
  GameTitle(screen);
  ParentsButton(screen);
  Pin(YarrowdalePromotion(screen), Edge::BottomLeft, {66, 63});
  root.Add<NumbersFormatInitializer>()->numbersFormatDialogTemplate = NumbersFormatDialog();
  root.Add<HuaweiPrivacyPolicyDialogManager>()->dialogTemplate = {"PrivacyConsentDialog", PrivacyConsent};
  OpeningCurtain(root);
}

}  // namespace Content
