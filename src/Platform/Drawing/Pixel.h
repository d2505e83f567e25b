#pragma once

#include <cstdint>

#include "Engine/Core/Color.h"

namespace Platform {

/// 0xAARRGGBB, with the opacity multiplied into the colour,
/// so that mixing with a clear neighbour leaves no dark fringe.
using Pixel = std::uint32_t;

/// Takes channels from 0 to 255 whose opacity is not yet multiplied in.
constexpr Pixel Premultiplied(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
  const auto scaled = [alpha](unsigned channel) { return (channel * alpha + 127) / 255; };
  return alpha << 24U | scaled(red) << 16U | scaled(green) << 8U | scaled(blue);
}

Pixel Premultiplied(Engine::Color color);

/// Lays `count` pixels, multiplied by `tint`, over those of `target`.
void BlendRow(Pixel* target, const Pixel* source, int count, Pixel tint);

}  // namespace Platform
