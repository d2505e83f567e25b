/*
 * Builds the dressing room: the koala on its stage, and a cupboard with category tabs, a carousel
 * of items and a button to buy an item or put it on. The parts meet in the shared ShownCategory
 * asset, which the tabs, previews, worn mark, button and button text all receive. Tabs runs before
 * those others so that a category is already chosen. Two more objects link the parts: the hop made
 * by Model, which goes to the button, and the shield over the drawer, which both slides animate.
 */
#include "Content/Assets/SharedAsset.h"
#include "Content/Assets/Wardrobe.h"
#include "Content/Rewards/RewardScenes.h"
#include "Content/Rewards/SideTrip.h"
#include "Content/Vocabulary/CoinCounter.h"
#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Mirroring.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Sounds.h"
#include "Content/Vocabulary/Sparkles.h"
#include "Content/World/Koala.h"
#include "Engine/Drawing/RectMask.h"
#include "Game/Animation/TrackInitializers.h"
#include "Game/Game.h"
#include "Game/Inventory/Inventory.h"
#include "Game/Player/PlayerState.h"
#include "Game/Scenes/Records/PhotoAlbum.h"
#include "Game/Scenes/Wardrobe/InventoryButton.h"
#include "Game/Scenes/Wardrobe/InventoryPanel.h"

namespace Content {
namespace {

// The width is also the distance that an item travels in a slide, so one item has just left the
// niche when the next has arrived.
const Vec2 NicheSize{474, 342};
const Vec2 NicheCentre{0, -6};

// Each part fetches the asset by this name instead of having it passed in, so a different name in
// one place would cut that part off from the rest.
Ref<InventoryPanelSelectedCategory> ShownCategory() {
  return SharedAsset<InventoryPanelSelectedCategory>("ShownCategory");
}

/// The mermaid is a souvenir of the beach. One that was bought stays on offer when the progress is reset.
Ref<GlobalBoolVariable> MermaidAvailable() {
  constexpr int BeachSectionId = 2;
  auto available = SharedAsset<GlobalBoolVariable>("MermaidAvailable");
  // From two completed sections on the purchase no longer matters; below that, only the purchase
  // counts. The flag is one asset shared by all four categories, and its value is worked out again
  // for each of them.
  available->SetValue(PhotoAlbum::CompletedSectionsNumber() >= BeachSectionId ||
                      Game::Instance().Player().HasPurchased(*WardrobeItem("body-mermaid")));
  return available;
}

/// Made afresh at each visit, so that browsing starts at what is worn and offers what has been earned since.
Ref<InventoryPanelCategory> Category(const Ref<InventoryCategoryAsset>& items, std::string pose) {
  auto category = SharedAsset<InventoryPanelCategory>(items->Name());
  category->inventoryCategory = items;
  category->skeletonPoseAnimationName = std::move(pose);
  category->mermaidInventoryItem = WardrobeItem("body-mermaid");
  category->isMermaidInventoryItemAvailable = MermaidAvailable();
  // Initialize comes last, when the items, the pose and both mermaid fields are in place.
  category->Initialize();
  return category;
}

// Gives the tab its own category as well as the shared ShownCategory, so that it can tie its
// toggle to what is on show.
Ref<InventoryTab> Tab(ToggleGroup& group, Ref<InventoryPanelCategory> category, const std::string& icon) {
  auto toggle = KeyToggle(group.Owner(), "Tab_" + category->Name(), {112, 96});
  At(Icon(toggle, icon, 66, Palette::Ink), OnFace);
  group.Add(toggle);
  auto tab = toggle->Owner().Add<InventoryTab>();
  tab->toggle = toggle;
  tab->category = std::move(category);
  tab->selectedCategory = ShownCategory();
  return tab;
}

std::vector<Ref<InventoryTab>> Tabs(SceneObject& cupboard) {
  auto group = At(Row(cupboard, 16), {0, 258})->Add<ToggleGroup>();
  const auto wardrobe = Wardrobe();
  // The order matters: index 1 is taken below as the hats when no category has been chosen yet. A
  // choice that ShownCategory already holds is left alone.
  std::vector tabs{Tab(group, Category(wardrobe->bodiesCategory, "pose_bodies"), "shirt"),
                   Tab(group, Category(wardrobe->hatsCategory, "pose_hats"), "hat"),
                   Tab(group, Category(wardrobe->accessoriesCategory, "pose_accessories"), "scarf"),
                   Tab(group, Category(wardrobe->hammersCategory, "pose_hammers"), "hammer")};
  // The first thing that a child can afford is a hat.
  if (!ShownCategory()->Value()) ShownCategory()->SetValue(tabs[1]->category);
  return tabs;
}

// Each preview carries both a flat picture, still without a sprite, and a koala skeleton. The
// carousel needs two of them, one in view and one waiting outside.
Ref<InventoryAreaItem> Preview(SceneObject& niche, Vec2 position) {
  auto preview = At(niche.AddChild("Preview"), position)->Add<InventoryAreaItem>();
  preview->selectedCategory = ShownCategory();
  preview->inventoryItemImage = Scaled(Art(preview, {}), 1.1F);
  Bob(preview->inventoryItemImage);
  Sway(preview->inventoryItemImage);
  preview->skeletonGraphic =
      Scaled(At(preview->Owner().AddChild("Model"), {0, -150}), 0.95F)->Add<SkeletonGraphic>();
  preview->skeletonGraphic->skeletonDataAsset = KoalaData();
  auto blinking = preview->skeletonGraphic->Owner().Add<SkeletonGraphicTrackInitializer>();
  blinking->skeletonGraphic = preview->skeletonGraphic;
  blinking->initialTracks = {{KoalaAnimation("blink"), KoalaTrack::Blink, true}};
  return preview;
}

/// Slides a new item in from the right (1) or the left (-1). Nothing can be bought on its way out.
Ref<TimelinePlayer> Slide(InventoryPanel& panel, SceneObject& shield, float side) {
  constexpr float Seconds = 0.25F;
  // For side 1 this is 474 to the right: the first item goes from 0 to -474 while the second comes
  // from 474 to 0. For side -1 both signs turn. In either direction inventoryAreaItem1 leaves and
  // inventoryAreaItem2 arrives, and both must be set on the panel before this function is called.
  const Vec2 outside{side * NicheSize.x, 0};
  auto slide = Timeline(panel.Owner());
  slide->Add<PositionTrack>(panel.inventoryAreaItem1->Owner()).Key(0, {}).Key(Seconds, -outside, Ease::InOut);
  slide->Add<PositionTrack>(panel.inventoryAreaItem2->Owner()).Key(0, outside).Key(Seconds, {}, Ease::InOut);
  // The shield is timed to the slide's own length. A shorter time would open the button while an
  // item is still moving.
  Vanish(slide, shield, Seconds);
  Sound(slide, Speaker(panel.Owner(), Bus::Ui), "whoosh");
  return slide;
}

void WornTick(SceneObject& niche) {
  auto worn = niche.Add<WornItemMark>();
  worn->selectedCategory = ShownCategory();
  worn->mark = Pin(Scaled(Named(Art(niche, "ui/check-on"), "Worn"), 1.3F), Edge::TopRight, {50, 50})->Owner();
  PopIn(Entrance(worn->mark), worn->mark);
}

void Carousel(SceneObject& cupboard, std::vector<Ref<InventoryTab>> tabs, SceneObject& shield) {
  auto niche = At(Sized(cupboard.AddChild("Niche"), NicheSize), NicheCentre);
  // Clips everything to the niche, so that the second preview, parked a full width to the side,
  // stays out of sight until it slides in.
  niche->Add<RectMask>();
  Spin(Scaled(Art(niche, "ui/rays", Palette::White.WithAlpha(0.6F)), 1.2F), 40);
  Scaled(Art(niche, "ui/glow"), 1.7F);

  auto panel = niche->Add<InventoryPanel>();
  panel->tabs = std::move(tabs);
  panel->selectedCategory = ShownCategory();
  panel->swipeArea = niche->Add<SwipeGesture>();
  panel->centerPosition = niche->AddChild("Centre");
  panel->nonVisiblePosition = At(niche->AddChild("Outside"), {NicheSize.x, 0});
  // Both previews have to exist before the two calls to Slide, which build their tracks on them.
  panel->inventoryAreaItem1 = Preview(niche, panel->centerPosition->position);
  panel->inventoryAreaItem2 = Preview(niche, panel->nonVisiblePosition->position);
  panel->swipeLeftTimeline = Slide(panel, shield, -1);
  panel->swipeRightTimeline = Slide(panel, shield, 1);
  panel->previousItemButton = At(IconButton(cupboard, "PreviousItemButton", "back"), {-256, NicheCentre.y});
  panel->nextItemButton = At(IconButton(cupboard, "NextItemButton", "next"), {256, NicheCentre.y});
  // Turning grey for each short slide would only flicker.
  panel->previousItemButton->disabledColor = panel->nextItemButton->disabledColor = Palette::White;
  // The mark is added after the previews, so that it lies over them.
  WornTick(niche);
}

/// The koala on its stage. Answers the hop with which it puts something on.
Ref<TimelinePlayer> Model(SceneObject& room) {
  auto spot = Flipped(Mirrored(At(room.AddChild("Stage"), {-330, -236})));
  auto koala = Scaled(Koala(spot), 1.25F);
  auto sparkles = At(Sized(Sparkles(spot, 44, 230), {200, 260}), {0, 220});
  // The sparkles follow the inventory's skin and not the button, so they answer any change of skin
  // while the scene is open. The subscription is held by the sparkles and ends with them.
  sparkles->untilDestroyed +=
      Game::Instance().Inventory().Skin().Subscribe([sparkles](auto) { sparkles->Play(); });

  auto putOn = Timeline(spot);
  Act(putOn, koala, "put_on");
  Sound(putOn, Speaker(spot, Bus::Actions), "put-on");
  return putOn;
}

void BuyOrUseButton(SceneObject& drawer, Ref<TimelinePlayer> putOn) {
  auto button = FaceButton(drawer, "BuyOrUseButton", Face::Green, {300, 104});
  auto action = button->Owner().Add<InventoryButton>();
  action->button = button;
  action->selectedCategory = ShownCategory();
  action->putOnInventoryTimeline = std::move(putOn);
  // The coins ring on the player's purchase event and not on the press, so putting on an item that
  // is already owned stays free of that sound.
  button->untilDestroyed +=
      Game::Instance().Player().ItemPurchased().Subscribe([](const std::string&) { PlayUiSound("coins"); });

  auto text = button->Owner().Add<InventoryButtonText>();
  text->selectedCategory = ShownCategory();
  // While there is a price to pay, the coin covers the koala's head.
  auto head = Mirrored(At(Icon(button, "koala", 58), Vec2(-88, 0) + OnFace));
  text->coinImage = Art(head, "ui/coin");
  text->buttonLabel = Mirrored(At(Wording(button, "Price", {176, 70}, 50), Vec2(40, 0) + OnFace));
  // The label takes plain text, so the translated words are looked up once, here, while the scene
  // is built.
  text->SetUseLabelText(LocalizedString{"wardrobe.use"}.Get());
}

}  // namespace

void WardrobeScene(SceneObject& root) {
  auto room = Screen(root, "Room");
  Flipped(Backdrop(room, "dressing-room"));
  auto putOn = Model(room);

  auto cupboard = Mirrored(At(Art(room, "rooms/cupboard"), {305, 0}));
  auto tabs = Tabs(cupboard);
  auto drawer = At(Sized(cupboard->Owner().AddChild("Drawer"), {480, 110}), {0, -246});
  BuyOrUseButton(drawer, putOn);
  // Added to the drawer after the button and stretched over it, so that while it is shown it takes
  // the presses meant for the button. It starts hidden, which leaves the button free until a slide
  // begins.
  auto shield = Hidden(Stretch(drawer->AddChild("Shield")->Add<PointerTarget>()));
  Carousel(cupboard, std::move(tabs), shield);

  // The coin counter goes on the panel that SideTrip returns and not into the room, so it shares a
  // layer with the back button.
  Mirrored(Pin(CoinCounter(SideTrip(root, "Inventory")), Edge::TopLeft, {212, 62}));
}

}  // namespace Content
