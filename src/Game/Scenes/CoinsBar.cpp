/*
 * Keeps the label in step with the player's gold through a subscription held until the component
 * is destroyed.
 */
#include "Game/Scenes/CoinsBar.h"

#include "Game/Game.h"
#include "Game/Player/PlayerState.h"

namespace Corvel::Multiplication {

void CoinsBar::Start() {
  untilDestroyed +=
      Game::Instance().Player().Gold().Subscribe([this](int gold) { OnGoldAmountChanged(gold); });
}

}  // namespace Corvel::Multiplication
