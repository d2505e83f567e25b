#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Math.h"
#include "Platform/Drawing/Pixel.h"
#include "Platform/Sdl.h"

namespace Platform {

/// A position or a size in whole pixels; y points down.
using Pixels = glm::ivec2;

/// The pixels that a picture or a bitmap source was turned into, in rows from the top.
struct Raster {
  /// Spare pixels after the last row let sampling read the neighbours of any pixel without a check.
  explicit Raster(Pixels extent)
      : size(extent), pixels(static_cast<std::size_t>(extent.x) * (extent.y + 1) + 1) {}

  Pixel* Row(int y) { return &pixels[static_cast<std::size_t>(y) * size.x]; }
  const Pixel* Row(int y) const { return &pixels[static_cast<std::size_t>(y) * size.x]; }

  /// Fills `line` with the mix of the four pixels around `start`, around `start + step` and so on. Beyond the
  /// raster its edge goes on.
  void SampleLine(Engine::Vec2 start, Engine::Vec2 step, std::span<Pixel> line) const;

  Pixels size;
  std::vector<Pixel> pixels;
  /// Takes the place of `pixels` once a graphics card has them.
  SdlPointer<SDL_Texture> texture;
};

}  // namespace Platform
