#pragma once

#include "Engine/Drawing/Visual.h"

namespace Engine {

/// A picture at its own size.
class SpriteRenderer final : public Graphic {
 public:
  Picture sprite;
  /// The point of the picture that lies on the object, from (0, 0) at the bottom left to (1, 1).
  Vec2 pivot{0.5F, 0.5F};
  /// Repeats the picture to the left and right, as far as the view reaches.
  bool tiled = false;

  void Draw(const Appearance& appearance, DrawList& list) override;
};

}  // namespace Engine
