#pragma once

#include "Engine/Drawing/SpriteRenderer.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// Makes the sprite on its object transparent, for a timeline to fade it in later.
class HideOnStart final : public Component {
  void Start() override {
    if (const auto sprite = Owner().Get<SpriteRenderer>()) sprite->color.a = 0;
  }
};

}  // namespace Corvel::Multiplication
