#pragma once

#include <bit>
#include <cstring>

#include "Platform/Drawing/Pixel.h"

namespace Platform {

/// Four pixels at a time, which the compiler turns into the vector instructions of any processor.
using Quad = Pixel __attribute__((vector_size(16)));

/// The channels of a quad, with room to multiply each by a byte.
struct Channels {
  using Words = std::uint16_t __attribute__((vector_size(16)));

  Words blueAndRed;
  Words greenAndOpacity;

  static Channels Of(Quad pixels) {
    return {std::bit_cast<Words>(pixels) & 255, std::bit_cast<Words>(pixels) >> 8};
  }

  /// Gives all the channels of each pixel the same value.
  static Channels Even(Quad values) {
    const auto both = std::bit_cast<Words>(values | values << 16);
    return {both, both};
  }

  Quad Packed() const { return std::bit_cast<Quad>(blueAndRed | greenAndOpacity << 8); }
};

inline bool IsZero(Quad quad) {
  using Halves = std::uint64_t __attribute__((vector_size(16)));
  const auto halves = std::bit_cast<Halves>(quad);
  return (halves[0] | halves[1]) == 0;
}

inline Quad Load(const Pixel* pixels, int count = 4) {
  Quad quad{};
  std::memcpy(&quad, pixels, count * sizeof(Pixel));
  return quad;
}

inline void Store(Quad quad, Pixel* pixels, int count = 4) {
  std::memcpy(pixels, &quad, count * sizeof(Pixel));
}

}  // namespace Platform
