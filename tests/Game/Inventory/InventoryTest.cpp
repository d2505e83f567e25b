/*
 * Checks that the koala's skin follows the items worn in each category and that the choice is kept
 * between runs. An inventory is built from category assets and publishes a combined skin, which
 * one test feeds to a koala to see what is shown; the other test restarts and loads the inventory
 * again from new assets.
 */
#include "Engine/Services/SettingsStore.h"
#include "Game/Inventory/Inventory.h"
#include "Support/KoalaTest.h"

using namespace Corvel::Multiplication;
using testing::HasSubstr;

namespace {

class InventoryTest : public KoalaTest {
 protected:
  static Ref<InventoryCategoryAsset> Category(std::string name, const std::vector<std::string>& skins) {
    const auto category = Asset::Create<InventoryCategoryAsset>(std::move(name));
    for (const auto& skin : skins) category->Register(InventoryItemAsset::CreateWith(Outfit(skin), 0));
    return category;
  }

  // The first item of a category is worn while no choice is stored, so the order of the hats
  // matters. Each call replaces the asset, and tests pick items from the current one.
  Inventory Load(const std::vector<std::string>& hats = {"hat-explorer", "hat-pirate"}) {
    asset = Asset::Create<InventoryAsset>("Wardrobe");
    asset->bodiesCategory = Category("Bodies", {"body-tiger"});
    asset->hatsCategory = Category("Hats", hats);
    asset->accessoriesCategory = Category("Accessories", {"accessory-scarf"});
    asset->hammersCategory = Category("Hammers", {"hammer-fish"});
    return Inventory(*asset);
  }

  Ref<InventoryAsset> asset;
};

TEST_F(InventoryTest, TheSkinFollowsTheWornItems) {
  Inventory inventory = Load();
  Build([&](SceneObject& object) { AddKoala(object); });
  const auto wearing = inventory.Skin().Subscribe([&](const SharedSkin& skin) { koala->SetSkin(skin); });
  EXPECT_THAT(Shown("hat"), HasSubstr("explorer"));

  const auto pirate = asset->hatsCategory->items[1];
  // A category refuses items of another one, with the same exception as for an unknown category.
  EXPECT_THROW(inventory.GetCategoryBy({"Bodies"}).SelectItem(pirate), std::out_of_range);
  EXPECT_THROW(inventory.GetCategoryBy({"Shoes"}), std::out_of_range);
  // The inventory finds the right category by itself, and the other parts stay as they were.
  inventory.SelectItem(pirate);
  EXPECT_THAT(Shown("hat"), HasSubstr("pirate"));
  EXPECT_THAT(Shown("head"), HasSubstr("tiger"));
  EXPECT_THAT(Shown("accessory"), HasSubstr("scarf"));
  EXPECT_THAT(Shown("hammer"), HasSubstr("fish"));
}

TEST_F(InventoryTest, TheWornItemOutlastsTheRunAndEvenAVersionThatLacksIt) {
  {
    Inventory inventory = Load();
    inventory.SelectItem(asset->hatsCategory->items[1]);
  }
  Restart();
  // The key contains the category's name and the value the item's, so renaming either loses the
  // choice.
  EXPECT_EQ(StoredSettings().GetEncryptedString("inventory_Hats_selected_item"), "inventory_item_hat-pirate");

  // The pirate is missing here, so the first hat steps in and the log says so.
  EXPECT_EQ(Load({"hat-party", "hat-crown"}).HatsCategory().SelectedItem().Value()->Name(), "hat-party");
  EXPECT_THAT(log, testing::Contains(HasSubstr("worn item")));
  EXPECT_EQ(Load().HatsCategory().SelectedItem().Value()->Name(), "hat-pirate");
}

}  // namespace
