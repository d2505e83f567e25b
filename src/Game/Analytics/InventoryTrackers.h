#pragma once

#include <string>

#include "Engine/Reactive/Subscription.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

class Inventory;
class PlayerState;

/// Reports the look on arrival at the map when it differs from the last one seen,
/// so trying things on sends nothing.
class InventoryChangedAnalyticsTracker final {
 public:
  explicit InventoryChangedAnalyticsTracker(Inventory& inventory);

 private:
  struct Look {
    std::string bodyItemId;
    std::string hatItemId;
    std::string accessoriesItemId;
    std::string hammerItemId;

    bool operator==(const Look&) const = default;
  };

  Look WornLook() const;
  void ReportIfChanged();

  Inventory& inventory_;
  Look lastLook_;
  Subscription sceneLoads_;
};

class InventoryPurchasedAnalyticsTracker final {
 public:
  explicit InventoryPurchasedAnalyticsTracker(const PlayerState& playerState);

 private:
  Subscription purchases_;
};

}  // namespace Corvel::Multiplication
