#pragma once

#include "Engine/Drawing/Visual.h"

namespace Engine {

/// A component that knows how large its object should be. A layout asks before it places that object.
class ISelfSizing {
 public:
  virtual ~ISelfSizing() = default;
  virtual void FitSize() = 0;
};

enum class Axis { Horizontal, Vertical };

/// Lines its active children up around its own centre, from the left or from the top.
class LinearLayout final : public Visual, public ISelfSizing {
 public:
  Axis axis = Axis::Horizontal;
  float spacing = 0;
  /// Whether a row runs from the right in a language that is written that way.
  bool followsWritingDirection = false;

  /// Makes the object as long as its children, and as thick as the thickest.
  void FitSize() override;
  void Arrange() override;
};

/// Places its active children in rows of equal cells around its own centre, from the top left.
class GridLayout final : public Visual {
 public:
  int columns = 1;
  /// From one cell's centre to the next.
  Vec2 pitch{100, 100};

  void Arrange() override;
};

}  // namespace Engine
