/*
 * Plays the particle effect of the worn hammer between two named events of the skeleton animation.
 */
#include "Game/Animation/HammerEffects.h"

#include <algorithm>

#include "Game/Game.h"
#include "Game/Inventory/Inventory.h"

namespace Corvel::Multiplication {

void HammerEffects::OnActivate() {
  if (!skeletonAnimation) return;
  subscriptions += skeletonAnimation->State().eventFired.Subscribe([this](const auto&, const auto& event) {
    // A repeated start event is ignored while an effect exists.
    if (event.name == startEffectEventName && !effect_) StartEffect();
    if (event.name == stopEffectEventName && effect_) std::exchange(effect_, {})->Destroy();
  });
}

void HammerEffects::StartEffect() {
  const auto& worn = Game::Instance().Inventory().GetCategoryBy(category->Id()).SelectedItem().Value();
  const auto found = std::ranges::find(effects, worn, &HammerEffect::inventoryItem);
  // An item without an entry leaves `effect_` empty, and the stop event then does nothing.
  if (found != effects.end()) effect_ = found->particleSystemTemplate.Instantiate(Owner());
}

}  // namespace Corvel::Multiplication
