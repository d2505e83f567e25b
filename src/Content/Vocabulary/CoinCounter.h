#pragma once

#include "Content/Vocabulary/Placement.h"

namespace Content {

/// The coin balance, 170 wide. Its child "Coin" is where earned coins fly to.
Ref<SceneObject> CoinCounter(SceneObject& parent);

}  // namespace Content
