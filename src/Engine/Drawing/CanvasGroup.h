#pragma once

#include "Engine/Drawing/Visual.h"

namespace Engine {

/// Fades an object with all its descendants. What has faded out completely cannot be touched either.
class CanvasGroup final : public Visual {
 public:
  float alpha = 1;
  /// Off, touches pass through the whole group.
  bool receivesPointer = true;

  void Modify(Appearance& appearance) const override {
    appearance.alpha *= Clamp01(alpha);
    appearance.receivesPointer = appearance.receivesPointer && receivesPointer;
  }
};

}  // namespace Engine
