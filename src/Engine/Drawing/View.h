#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

/// What the window shows, in design pixels from its middle. The whole design area is always seen; a window of
/// another shape sees more along one axis.
struct View {
  static constexpr Vec2 DesignSize{1280, 720};

  Vec2 size;
  float pixelsPerUnit;

  static View Current();

  Rect Bounds() const { return Rect::Around({}, size); }
  /// Window pixels count from the top left.
  Vec2 FromPixels(Vec2 pixel) const { return (pixel / pixelsPerUnit - size / 2.F) * Vec2(1, -1); }
  Vec2 ToPixels(Vec2 point) const { return (point * Vec2(1, -1) + size / 2.F) * pixelsPerUnit; }
};

}  // namespace Engine
