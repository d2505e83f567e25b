/*
 * Reads the wardrobe's JSON list into an inventory of four categories and also keeps its items by
 * name. Both public functions go to the one Catalogue that Slot holds, so an item found by name is
 * the same object that its category was given.
 */
#include "Content/Assets/Wardrobe.h"

#include <map>

#include <nlohmann/json.hpp>

#include "Content/World/Koala.h"
#include "Engine/Core/Device.h"
#include "Engine/Services/Assets.h"

namespace Content {
namespace {

constexpr const char* File = "wardrobe.json";

struct Catalogue {
  Ref<InventoryAsset> inventory = Asset::Create<InventoryAsset>("Wardrobe");
  std::map<std::string, Ref<InventoryItemAsset>> items;

  Catalogue() {
    // The four lists must all be in the file, even if empty, since at() throws on a missing key.
    const Json file = Service<Assets>().ReadJson(File);
    inventory->bodiesCategory = Category("Bodies", file.at("bodies"));
    inventory->hatsCategory = Category("Hats", file.at("hats"));
    inventory->accessoriesCategory = Category("Accessories", file.at("accessories"));
    inventory->hammersCategory = Category("Hammers", file.at("hammers"));
  }

  Ref<InventoryCategoryAsset> Category(std::string name, const Json& entries) {
    auto category = Asset::Create<InventoryCategoryAsset>(std::move(name));
    for (const Json& entry : entries) category->Register(Item(entry));
    return category;
  }

  Ref<InventoryItemAsset> Item(const Json& entry) {
    const std::string name = entry.at("name");
    auto item =
        InventoryItemAsset::CreateWith(SkinReferenceAsset::CreateWith(KoalaData(), name), entry.at("price"));
    item->hiddenItem = entry.at("hidden");
    // An item without a picture of its own, as every body is, is shown on the koala.
    if (Service<Assets>().Exists("pictures/items/" + name + ".svg")) item->image = "items/" + name;
    // Fills the map while the categories are being built. If a name is listed twice, the later
    // item takes its place here.
    return items[name] = item;
  }
};

}  // namespace

Ref<InventoryAsset> Wardrobe() {
  return Slot<Catalogue>().inventory;
}

Ref<InventoryItemAsset> WardrobeItem(const std::string& name) {
  const auto& items = Slot<Catalogue>().items;
  // An unknown name fails here, with the file and the item in the message. The map is read as
  // const, so asking cannot add an empty entry as operator[] would.
  if (!items.contains(name)) throw AssetError(File, "it has no item '" + name + "'");
  return items.at(name);
}

}  // namespace Content
