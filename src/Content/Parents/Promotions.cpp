/*
 * Builds the buttons that advertise two other games, and the dialog of posters that they open.
 * Each game is described by one constant, from which its name, pictures, texts and stores are
 * taken. A button's component gets a dialog template that carries its own copy of the list of
 * games, so the dialog can be built long after the button. The same builder serves a single game
 * and both together.
 */
#include "Content/Parents/Promotions.h"

#include "Content/Parents/Furniture.h"
#include "Content/Parents/Gate.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Game/App/Promotions/PromotionButtons.h"
#include "Game/App/Promotions/TarnwellApp.h"

namespace Content {
namespace {

// `subject` is the stem for everything looked up by name: "division" leads to the picture
// "promotions/division", the icon "promotions/division-icon" and the text "promotion.division". A
// new game needs all three.
struct OtherGame {
  TarnwellApp app;
  /// Names its pictures and its texts.
  std::string subject;
  std::vector<Store> stores;
};

// This list contains every store in Fernhollow's list. `OtherGamesButton` relies on that when it
// uses this list alone for a button that offers both games, so a store added only to Fernhollow
// would be left out there.
const OtherGame Yarrowdale{TarnwellApp::Yarrowdale,
                           "division",
                           {Store::AppStore, Store::GooglePlay, Store::Amazon, Store::Huawei, Store::Samsung,
                            Store::AppStoreChina, Store::AppStoreArabic}};
const OtherGame Fernhollow{
    TarnwellApp::Fernhollow, "fractions", {Store::AppStore, Store::GooglePlay, Store::AppStoreChina}};

// Returns the button, not the poster. `BuildDialog` gets back to the poster through the button's
// parent, so the button must stay a direct child of it.
Ref<Button> Poster(SceneObject& parent, const OtherGame& game) {
  auto poster = Sized(parent.AddChild(NameOf(game.app)), {500, 520});
  auto frame = At(Slab(poster, "rounded-small", {442, 280}, Palette::Ink), {0, 74});
  Stretch(Art(frame, "promotions/" + game.subject), Vec2(5));
  At(Label(poster, "GameName", {480, 50}, 36), {0, -96})->text = NameOf(game.app);
  At(Paragraph(poster, {"promotion." + game.subject}, {480, 70}, 26), {0, -156});

  auto button = At(TextButton(poster, "TryGameButton", {"promotion.try"}, Face::Green, {340, 88}), {0, -246});
  button->Owner().Add<TarnwellAppComponent>()->app = game.app;
  return button;
}

Ref<NewGameAdsDialog> BuildDialog(SceneObject& root, const std::vector<OtherGame>& games) {
  // Each poster is 500 wide and 100 is left for the margins: one game gives 600, two give 1100.
  const DialogFrame frame = Dialog(root, {100 + 500 * games.size(), 570});
  Title(frame.card, {"promotion.title"});

  auto dialog = Framed<NewGameAdsDialog>(root, frame);
  auto posters = At(Row(frame.card), {0, -36});
  for (const OtherGame& game : games) {
    const auto button = dialog->tryGameButtons.emplace_back(Poster(posters, game));
    // Store lists matter here only when there are several posters. A dialog for one game is opened
    // from a promotion that carries that game's store list itself.
    if (games.size() > 1) button->Owner().Parent()->Add<StoreSpecificComponent>()->stores = game.stores;
  }
  dialog->cancelButton = CloseButton(frame.card);
  dialog->contentObjects = {frame.background, frame.card};
  dialog->protectedSceneGuardTemplate = Gate();
  return dialog;
}

Template<NewGameAdsDialog> PromotionDialog(std::vector<OtherGame> games) {
  // The list is captured by value, since the vector passed in is gone by the time the template
  // runs.
  return {"PromotionDialog", [games](SceneObject& root) { return BuildDialog(root, games); }};
}

Ref<Button> GameIcon(SceneObject& parent, const OtherGame& game) {
  auto button = BareButton(parent, NameOf(game.app) + "Button", Vec2(92));
  Stretch(Art(button, "promotions/" + game.subject + "-icon"));
  return button;
}

Ref<Button> WithNewBadge(Ref<Button> button) {
  Sway(button, 4);
  Pulse(Pin(Sized(Art(button, "ui/badge"), Vec2(40)), Edge::TopRight, {6, 6}), 0.15F);
  return button;
}

Ref<SceneObject> FernhollowPromotion(SceneObject& parent) {
  auto promotion = parent.AddChild("FernhollowPromotion")->Add<FhGameAd>();
  // The store list goes on the promotion's own object, the parent of the button, so it concerns
  // the whole promotion.
  promotion->Owner().Add<StoreSpecificComponent>()->stores = Fernhollow.stores;
  promotion->button = WithNewBadge(GameIcon(promotion, Fernhollow));
  promotion->adCanvas = promotion->button->Owner();
  promotion->adsDialogTemplate = PromotionDialog({Fernhollow});
  return promotion->Owner();
}

// Adds its component to the button's own object, so any button will do: the gift icon in the
// promotion area as well as the wide one in the parents' section. Callers get the object back to
// hide it or add to it.
Ref<SceneObject> OpensAllGames(Ref<Button> button) {
  auto games = button->Owner().Add<OtherGames>();
  games->button = button;
  games->adsDialogTemplate = PromotionDialog({Yarrowdale, Fernhollow});
  return button->Owner();
}

}  // namespace

Ref<SceneObject> YarrowdalePromotion(SceneObject& screen) {
  auto promotion = screen.AddChild("YarrowdalePromotion")->Add<NewGameAds>();
  promotion->Owner().Add<StoreSpecificComponent>()->stores = Yarrowdale.stores;
  promotion->backgroundObject = Hidden(Sized(Art(promotion, "ui/glow"), Vec2(170)))->Owner();
  // Two icons for the same game: the first, with the badge, serves the active state and the
  // second, plain, the other. The lines below pick them by index, so their order matters.
  promotion->buttons = {WithNewBadge(GameIcon(promotion, Yarrowdale)), GameIcon(promotion, Yarrowdale)};
  promotion->activeAdsStateObject = promotion->buttons[0]->Owner();
  promotion->nonActiveAdsStateObject = promotion->buttons[1]->Owner();
  promotion->adsDialogTemplate = PromotionDialog({Yarrowdale});
  return promotion->Owner();
}

Ref<SceneObject> PromotionArea(SceneObject& screen) {
  auto area = screen.AddChild("Promotions")->Add<OtherGamesArea>();
  // All three start hidden, and `OtherGamesArea` gets a reference to each. A promotion added here
  // should start hidden too.
  area->ydlAd = Hidden(YarrowdalePromotion(area));
  area->fhAd = Hidden(FernhollowPromotion(area));
  area->otherGames = Hidden(OpensAllGames(IconButton(area, "OtherGamesButton", "gift", Face::Purple)));
  return area->Owner();
}

Ref<SceneObject> OtherGamesButton(SceneObject& parent) {
  auto button =
      OpensAllGames(MenuButton(parent, "OtherGamesButton", "gift", {"promotion.title"}, Face::Paper));
  button->Add<StoreSpecificComponent>()->stores = Yarrowdale.stores;
  return button;
}

}  // namespace Content
