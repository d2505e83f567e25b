/*
 * Checks the wardrobe from earning coins to wearing an item in other scenes and after a restart.
 * Tests browse the items one at a time, buy or choose one, and compare the result with the stored
 * selection, the coins and the pictures on the koala. Browsing is locked while an item slides in,
 * so the helpers wait after each step. Coins, found items and progress can be set directly, but
 * the wardrobe is opened again after items are unlocked.
 */
#include "Content/Assets/Wardrobe.h"
#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Game/Game.h"
#include "Game/Inventory/SkinFromInventory.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Player/PlayerState.h"
#include "Game/Scenes/Wardrobe/InventoryPanel.h"
#include "Support/Child.h"

using namespace Content;
using testing::Contains;
using testing::Not;

namespace {

class WardrobeJourney : public Child {
 protected:
  static PlayerState& Player() { return Game::Instance().Player(); }
  static std::string Browsed() {
    return Root().GetBelow<InventoryPanel>()->selectedCategory->BrowsedItem()->Name();
  }

  void PlayLevel(const std::string& point) {
    Press(point);
    // Without this wait the map would still be the current scene, and the level would count as
    // over before it began.
    WaitUntil("the level", [&] { return game->Scene().starts_with("level"); });
    const auto isOver = [&] { return game->Scene() == "map"; };
    while (!isOver()) {
      GoOnUntil("a problem or the map", [&] { return IsAsked() || isOver(); });
      // The wait above also ends when the map is reached, so it has to be asked again whether
      // there is a problem to solve.
      if (IsAsked()) SolveAction();
    }
  }

  /// Whether the scene's koala is drawn with a picture of that item.
  static bool KoalaWears(const std::string& item) {
    const Skeleton& koala =
        Root().GetBelow<SkinFromInventory>()->Owner().Get<SkeletonAnimation>()->GetSkeleton();
    // The item is recognised by the file name of a picture in one of the skeleton's slots. Empty
    // slots are passed over.
    for (int slot = 0; slot < std::ssize(koala.slots); ++slot) {
      const Attachment* shown = koala.AttachmentOf(slot);
      if (shown != nullptr && shown->picture.File().find(item) != std::string::npos) return true;
    }
    return false;
  }

  void Open() {
    WaitForScene("StartPlaying");
    Reopen();
  }

  void Reopen() {
    game->Load("Wardrobe");
    game->Wait(0.5F);
  }

  void Browse(const std::string& arrow) {
    game->Tap(arrow);
    game->Wait(0.4F);
  }

  /// The items of a tab, once around.
  std::vector<std::string> Ring(const std::string& tab) {
    game->Tap(tab);
    std::vector<std::string> ring;
    // Starts at the item that is shown and goes on until it comes round again. The limit of 20
    // ends the loop if that never happens.
    do {
      ring.push_back(Browsed());
      Browse("NextItemButton");
    } while (Browsed() != ring.front() && ring.size() < 20);
    return ring;
  }
};

TEST_F(WardrobeJourney, TwoLevelsEarnAHatThatTheKoalaStillWearsAfterARestart) {
  Launch({.offline = true});
  GoToMap();
  PlayLevel("Point1");
  PlayLevel("Point2");
  Press("WardrobeButton");
  Press("NextItemButton");
  Press("BuyOrUseButton");
  EXPECT_TRUE(KoalaWears("hat-party"));
  EXPECT_FALSE(KoalaWears("hat-explorer"));
  Press("BackButton");
  WaitForScene("map");
  for (const char* event : {"InventoryOpened", "InventoryClosed"}) {
    EXPECT_EQ(Events(event).size(), 1) << event;
  }

  game->Restart();
  GoToMap();
  EXPECT_TRUE(KoalaWears("hat-party"));
  // The coins left after buying the hat have been saved too.
  EXPECT_EQ(Read("Coins"), "5");
  Press("Point3");
  WaitForScene("level_1_3");
  game->Wait(0.1F);
  EXPECT_TRUE(KoalaWears("hat-party"));
}

TEST_F(WardrobeJourney, AnItemIsBoughtOnlyWithEnoughCoinsAndOnlyOnce) {
  Launch();
  Open();
  const int price = WardrobeItem("hat-party")->price;
  // One coin short: the price is shown, but the button cannot be tapped.
  Player().SetGoldAmount(price - 1);
  Browse("NextItemButton");
  EXPECT_EQ(Read("Price"), std::to_string(price));
  EXPECT_FALSE(CanTap("BuyOrUseButton"));

  Player().SetGoldAmount(3 * price);
  // The place is remembered, so the taps keep landing there while the button changes from buying
  // to wearing. They come right after each other, during the change and well after it. From 3
  // times the price, 2 times the price must remain, so only one tap has paid.
  const Vec2 button = game->Look().Target("BuyOrUseButton")->pixel;
  for (const float pause : {0.F, 0.2F, 2.F, 0.F}) {
    game->Tap(button);
    game->Wait(pause);
  }
  EXPECT_EQ(Read("Coins"), std::to_string(2 * price));
  EXPECT_EQ(Read("Price"), "Wear");
  EXPECT_EQ(game->Stored("inventory_Hats_selected_item"), "inventory_item_hat-party");

  // Going back to a hat already owned changes the stored selection and costs nothing.
  Browse("PreviousItemButton");
  game->Tap("BuyOrUseButton");
  EXPECT_EQ(game->Stored("inventory_Hats_selected_item"), "inventory_item_hat-explorer");
  EXPECT_EQ(Player().Gold().Value(), 2 * price);
}

TEST_F(WardrobeJourney, TheRingSkipsWhatIsNotFoundOrEarnedYet) {
  Launch();
  Open();
  // A swipe to the right goes back one item, and from the first hat that leads round to the last.
  game->Drag({800, 360}, {1050, 360}, 0.2F);
  game->Wait(0.4F);
  EXPECT_EQ(Browsed(), "hat-wizard");
  EXPECT_THAT(Ring("Tab_Hats"), Not(Contains("hat-crown")));
  EXPECT_THAT(Ring("Tab_Bodies"), Not(Contains("body-mermaid")));

  // The crown has to be found, while the mermaid body comes with progress. Both are given before
  // the wardrobe is opened again, and then both rings contain them.
  Player().MarkItemAsFound(*WardrobeItem("hat-crown"));
  GameState::Progress().SetActiveSectionAndLevel(3, 1, false);
  Reopen();
  EXPECT_THAT(Ring("Tab_Bodies"), Contains("body-mermaid"));
  EXPECT_THAT(Ring("Tab_Hats"), Contains("hat-crown"));
}

TEST_F(WardrobeJourney, NothingElseHappensWhileAnItemSlidesAndLeavingThenIsHarmless) {
  Launch();
  Open();
  game->Tap("NextItemButton");
  // The slide has only just begun; Browse allows 0.4 seconds for it.
  game->Wait(0.05F);
  for (const char* locked : {"NextItemButton", "PreviousItemButton", "Tab_Bodies", "BuyOrUseButton"}) {
    EXPECT_FALSE(CanTap(locked)) << locked;
  }
  // The scene is left in the middle of the slide. It opens again at the hat that is worn, not at
  // the one that was coming in.
  Reopen();
  EXPECT_EQ(Browsed(), "hat-explorer");
  // The test ends during another slide, so closing the game has to cope with that as well.
  game->Tap("NextItemButton");
  game->Wait(0.1F);
}

}  // namespace
