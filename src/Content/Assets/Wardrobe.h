#pragma once

#include <string>

#include "Content/Vocabulary/Theme.h"
#include "Game/Inventory/InventoryAssets.h"

namespace Content {

/// Everything that the koala can wear, as `wardrobe.json` lists it.
Ref<InventoryAsset> Wardrobe();
/// By its name in that file, such as "hat-crown".
Ref<InventoryItemAsset> WardrobeItem(const std::string& name);

}  // namespace Content
