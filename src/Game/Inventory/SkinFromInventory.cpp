#include "Game/Inventory/SkinFromInventory.h"

#include "Game/Game.h"
#include "Game/Inventory/Inventory.h"

namespace Corvel::Multiplication {

void SkinFromInventory::OnActivate() {
  // Replaced rather than added to, or whatever the new look does not cover would stay on.
  subscriptions += Game::Instance().Inventory().Skin().Subscribe(
      [this](const SharedSkin& skin) { target->ReplaceSkin(std::exchange(worn_, skin), skin); });
}

}  // namespace Corvel::Multiplication
