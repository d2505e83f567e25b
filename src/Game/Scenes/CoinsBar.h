/*
 * Turns each gold amount it receives into the text of a label.
 */
#pragma once

#include "Engine/Text/Text.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// Shows the coin balance.
class CoinsBar final : public Component {
 public:
  // Must be set before the first amount arrives.
  Ref<Text> label;

 private:
  void Start() override;
  void OnGoldAmountChanged(int gold) const { label->text = std::to_string(gold); }
};

}  // namespace Corvel::Multiplication
