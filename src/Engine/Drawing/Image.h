#pragma once

#include "Engine/Drawing/Visual.h"

namespace Engine {

/// A picture stretched over its object's rectangle.
class Image final : public Graphic {
 public:
  Picture sprite;
  /// Above 0 the picture is nine-sliced, with this border.
  float border = 0;
  /// How much is shown, from the left.
  float fillAmount = 1;

  void SetNativeSize() const { Owner().size = sprite.Size(); }
  void Draw(const Appearance& appearance, DrawList& list) override;
};

}  // namespace Engine
