#pragma once

#include "Engine/Drawing/Visual.h"

namespace Engine {

/// Lifts its object out of the camera's world onto the screen, and keeps it as large as the view. Canvases
/// are drawn over the world, the one with the highest `sortingOrder` last. Its ancestors should not be moved.
class Canvas final : public Visual {
 public:
  int sortingOrder = 0;

  void Arrange() override;

 private:
  void Awake() override { Arrange(); }
};

}  // namespace Engine
