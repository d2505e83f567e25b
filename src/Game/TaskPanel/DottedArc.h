#pragma once

#include "Engine/Drawing/Visual.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// A curve of dots that hangs between two places of a line of text, to show where a number went.
class DottedArc final : public Graphic {
 public:
  Picture dot;
  float dotSize = 9;
  float pitch = 17;
  float sag = 30;

  /// Activates the object and lays the dots one after another, level with it, between two world positions.
  void Trace(Vec2 from, Vec2 to, float seconds);

  void Draw(const Appearance& appearance, DrawList& list) override;

 private:
  float fromX_ = 0;
  float toX_ = 0;
  double startTime_ = 0;
  float seconds_ = 1;
};

}  // namespace Corvel::Multiplication
