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

/// Goes from one pixel to another as `weight` goes from 0 to 256, two channels to a multiplication.
constexpr Pixel Mix(Pixel from, Pixel to, unsigned weight) {
  const auto mixPair = [weight](Pixel a, Pixel b) {
    return ((a & 0xff00ffU) * (256 - weight) + (b & 0xff00ffU) * weight + 0x800080U) & 0xff00ff00U;
  };
  return mixPair(from, to) >> 8U | mixPair(from >> 8U, to >> 8U);
}

/// Lays `count` pixels, multiplied by `tint`, over those of `target`.
void BlendRow(Pixel* target, const Pixel* source, int count, Pixel tint);

}  // namespace Platform
