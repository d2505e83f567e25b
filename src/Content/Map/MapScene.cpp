/*
 * Puts the map scene together from two screens, the atlas below and the controls above it. The
 * controls hold the coin counter, a menu at the bottom and the entries for grown-ups in the
 * corners. The menu is built as two hidden rows, one for the usual modes and one for the custom
 * mode, and `MapMenuButtonsPanel` receives both.
 */
#include "Content/Map/MapScene.h"

#include "Content/Assets/SharedAsset.h"
#include "Content/Map/Atlas.h"
#include "Content/Parents/DevelopmentMenu.h"
#include "Content/Parents/Gate.h"
#include "Content/Parents/Promotions.h"
#include "Content/Parents/Rating.h"
#include "Content/Vocabulary/CoinCounter.h"
#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Mirroring.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Navigation.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/Vocabulary/Sounds.h"
#include "Engine/Ui/Layout.h"
#include "Game/Levels/Help.h"
#include "Game/Scenes/GameModeComponents.h"

namespace Content {
namespace {

void PointOutNewPhoto(Ref<Button> albumButton) {
  auto hand = Hidden(Named(At(Art(albumButton, "ui/hand"), {-18, 100}), "AlbumHand"));
  // The hand sits above the button, so it is turned round to point down at it.
  hand->Owner().rotation = 180;
  Bob(Scaled(hand, 0.8F), {0, 18}, 0.9F);

  auto help = albumButton->Owner().Add<UIHelpPointer>();
  help->button = albumButton;
  help->helpContent = hand->Owner();
  // Each menu row has its own album button and hand, but both ask for this state under the same
  // name.
  help->state = SharedAsset<SettingsHelpActionStatusVariable>("AlbumHelp");
  // The album opens at the new photo only while the hint is still due, and then marks it as seen.
  help->updateStateOnClick = false;
}

// Builds a full set of buttons on each call, so the same button names exist once in either row.
// The row starts hidden and leaves it to the panel to show one.
Ref<SceneObject> MenuButtons(SceneObject& menu, bool followsWritingDirection) {
  auto row = Hidden(Row(menu, 22));
  row->Get<LinearLayout>()->followsWritingDirection = followsWritingDirection;
  LeadsTo(IconButton(row, "WardrobeButton", "shirt", Face::Orange), Scenes::Wardrobe);
  PointOutNewPhoto(LeadsTo(IconButton(row, "AlbumButton", "camera", Face::Purple), Scenes::Album));
  LeadsTo(IconButton(row, "ProgressButton", "grid", Face::Teal), Scenes::Progress);
  return row;
}

void Menu(SceneObject& screen) {
  auto menu = Pin(screen.AddChild("Menu"), Edge::Bottom, {0, 63});
  auto panel = menu->Add<MapMenuButtonsPanel>();
  panel->genericButtonLayout = MenuButtons(menu, false);
  panel->customModeButtonLayout = MenuButtons(menu, true);
  SlideIn(Entrance(menu), menu, {0, -60}, 0, 0.3F);
}

/// All in the corners, where no section's road goes.
void ForGrownUps(SceneObject& screen) {
  ParentsButton(screen);
  Mirrored(Pin(ReviewOffer(screen), Edge::TopRight, {168, 65}));
  Pin(PromotionArea(screen), Edge::BottomLeft, {66, 63});
  Pin(DevelopmentMenuButton(screen, RatingRequests(screen)), Edge::BottomRight, {52, 52});
}

}  // namespace

// The order of the calls matters: the controls come after the atlas to lie over it, and the
// curtain comes last to cover both.
void MapScene(SceneObject& root) {
  PlayMusic("music-map");
  Atlas(Screen(root, "Atlas"));

  auto controls = Screen(root, "Controls");
  Mirrored(Pin(CoinCounter(controls), Edge::TopLeft, {112, 66}));
  Menu(controls);
  ForGrownUps(controls);
  OpeningCurtain(root);
}

}  // namespace Content
