#include "Platform/Drawing/Pixel.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "Engine/Core/Math.h"

namespace Platform {
namespace {

static_assert(std::endian::native == std::endian::little, "A pixel's opacity is taken to be its last byte");

// Two pixels at a time, which the compiler turns into the vector instructions of any processor.
using Pair = std::uint64_t;
using Bytes = std::uint8_t __attribute__((vector_size(8)));
using Channels = std::uint16_t __attribute__((vector_size(16)));

constexpr Pair OpaquePair = 0xff000000ff000000;

Channels Unpack(Pair pair) {
  return __builtin_convertvector(std::bit_cast<Bytes>(pair), Channels);
}

/// a * b / 255, rounded.
Channels Multiply(Channels a, Channels b) {
  const Channels product = a * b + 128;
  return (product + (product >> 8)) >> 8;
}

Pair Over(Channels above, Pair below) {
  const Channels opacity = __builtin_shufflevector(above, above, 3, 3, 3, 3, 7, 7, 7, 7);
  return std::bit_cast<Pair>(__builtin_convertvector(above + Multiply(Unpack(below), 255 - opacity), Bytes));
}

template <class Blend>
void BlendPairs(Pixel* target, const Pixel* source, int count, Blend blend) {
  for (; count >= 2; count -= 2, source += 2, target += 2) {
    Pair above = 0;
    Pair below = 0;
    std::memcpy(&above, source, sizeof above);
    if (above == 0) continue;
    std::memcpy(&below, target, sizeof below);
    below = blend(above, below);
    std::memcpy(target, &below, sizeof below);
  }
  if (count == 1) *target = static_cast<Pixel>(blend(*source, *target));
}

}  // namespace

Pixel Premultiplied(Engine::Color color) {
  const auto byte = [](float channel) { return std::lround(Engine::Clamp01(channel) * 255); };
  return Premultiplied(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

void BlendRow(Pixel* target, const Pixel* source, int count, Pixel tint) {
  if (tint == Premultiplied(255, 255, 255, 255)) {
    BlendPairs(target, source, count, [](Pair above, Pair below) {
      return (above & OpaquePair) == OpaquePair ? above : Over(Unpack(above), below);
    });
  } else {
    const Channels factor = Unpack(std::bit_cast<Pair>(std::array{tint, tint}));
    BlendPairs(target, source, count,
               [factor](Pair above, Pair below) { return Over(Multiply(Unpack(above), factor), below); });
  }
}

}  // namespace Platform
