#pragma once

#include "Game/Animation/SkinableObject.h"

namespace Corvel::Multiplication {

/// Dresses a character in whatever the child has chosen to wear.
class SkinFromInventory final : public ReactiveBaseComponent {
 public:
  Ref<SkinableObject> target;

 private:
  void OnActivate() override;

  SharedSkin worn_;
};

}  // namespace Corvel::Multiplication
