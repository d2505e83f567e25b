#pragma once

#include <memory>
#include <string>

#include "Engine/Drawing/DrawList.h"

namespace Platform {

/// Paints frames into memory, just as a window without a graphics card does. Frames that follow one another
/// share their rasters as they would there; any other is rasterised afresh, and so is crisp.
class Screenshots final {
 public:
  Screenshots();
  ~Screenshots();

  void Draw(const Engine::DrawList& list, Engine::Vec2 sizeInPixels);

  /// Writes the frame drawn last, or throws.
  void SavePng(const std::string& file) const;
  /// A pixel of the frame drawn last, counted from the top left, as 0xRRGGBB.
  std::uint32_t PixelAt(int x, int y) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Platform
