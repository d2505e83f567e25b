#pragma once

#include "Engine/Drawing/Visual.h"

namespace Engine {

/// Hides whatever of its object's descendants lies outside the object's rectangle.
class RectMask final : public Visual {
 public:
  void Modify(Appearance& appearance) const override {
    appearance.clip = appearance.clip.Intersection(appearance.transform.Bounds(Owner().LocalRect()));
  }
};

}  // namespace Engine
