#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Core/Math.h"
#include "Platform/Drawing/Pixel.h"
#include "Platform/Sdl.h"

namespace Platform {

/// A position or a size in whole pixels; y points down.
using Pixels = glm::ivec2;

/// The pixels that a picture or a bitmap source was turned into, in rows from the top.
struct Raster {
  /// `Sample` counts in fractions of a pixel.
  static constexpr int Unit = 1 << 16;

  explicit Raster(Pixels extent) : size(extent), pixels(static_cast<std::size_t>(extent.x) * extent.y) {}

  Pixel* Row(int y) { return &pixels[static_cast<std::size_t>(y) * size.x]; }
  const Pixel* Row(int y) const { return &pixels[static_cast<std::size_t>(y) * size.x]; }

  /// The mix of the four pixels around a point. Beyond the raster its edge goes on.
  Pixel Sample(int x, int y) const {
    x = std::max(0, std::min(x - Unit / 2, (size.x - 1) * Unit));
    y = std::max(0, std::min(y - Unit / 2, (size.y - 1) * Unit));
    const unsigned across = (x >> 8) & 255;
    const unsigned down = (y >> 8) & 255;
    const Pixel* top = Row(y >> 16) + (x >> 16);
    const Pixel* bottom = down == 0 ? top : top + size.x;
    const int right = across == 0 ? 0 : 1;
    if (((top[0] ^ top[right]) | (top[0] ^ bottom[0]) | (top[0] ^ bottom[right])) == 0) return top[0];
    return Mix(Mix(top[0], top[right], across), Mix(bottom[0], bottom[right], across), down);
  }

  Pixels size;
  std::vector<Pixel> pixels;
  /// Takes the place of `pixels` once a graphics card has them.
  SdlPointer<SDL_Texture> texture;
};

}  // namespace Platform
