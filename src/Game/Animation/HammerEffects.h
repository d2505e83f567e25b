#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Inventory/InventoryAssets.h"

namespace Corvel::Multiplication {

struct HammerEffect {
  Ref<InventoryItemAsset> inventoryItem;
  Template<> particleSystemTemplate;
};

/// Shows the effect of the hammer that is worn, if it has one, between two events of the swing.
class HammerEffects final : public ReactiveBaseComponent {
 public:
  Ref<InventoryCategoryAsset> category;
  Ref<SkeletonAnimation> skeletonAnimation;
  std::string startEffectEventName;
  std::string stopEffectEventName;
  std::vector<HammerEffect> effects;

 private:
  void OnActivate() override;

  void StartEffect();

  Ref<SceneObject> effect_;
};

}  // namespace Corvel::Multiplication
