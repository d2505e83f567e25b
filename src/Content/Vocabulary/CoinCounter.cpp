/*
 * Builds the coin balance from a pill-shaped slab, a coin left of the middle and, to its right,
 * the label that the `CoinsBar` component is given to fill in.
 */
#include "Content/Vocabulary/CoinCounter.h"

#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Shapes.h"
#include "Game/Scenes/CoinsBar.h"

namespace Content {

Ref<SceneObject> CoinCounter(SceneObject& parent) {
  auto counter = Sized(parent.AddChild("CoinsBar"), {170, 68});
  At(Slab(counter, "pill", {150, 58}), {10, 0});
  At(Named(Art(counter, "ui/coin"), "Coin"), {-52, 0});
  counter->Add<CoinsBar>()->label = At(Label(counter, "Coins", {86, 44}, 34), {27, 0});
  return counter;
}

}  // namespace Content
