#include "Platform/Drawing/Raster.h"

#include <algorithm>
#include <utility>

#include "Platform/Drawing/Quad.h"

namespace Platform {
namespace {

/// Four positions along one axis, in 65536ths of a pixel.
using Positions = std::int32_t __attribute__((vector_size(16)));

int Fixed(float position) {
  return static_cast<int>(glm::clamp(position, -10000.F, 10000.F) * 65536);
}

/// Walks along one axis of a raster, four steps at a time, and stays between the centres of its outer pixels.
class Walk final {
 public:
  Walk(float start, float step, int length)
      : at_(Fixed(start - 0.5F) + Positions{0, 1, 2, 3} * Fixed(step)),
        stride_(Fixed(4 * step)),
        last_((length - 1) << 16) {}

  Positions Next() {
    const Positions at = std::exchange(at_, at_ + stride_);
    return at < 0 ? 0 : at > last_ ? last_ : at;
  }

 private:
  Positions at_;
  int stride_;
  int last_;
};

/// Goes from one to the other by the fractions of the positions.
Channels Mix(Channels from, Channels to, Positions positions) {
  const Channels::Words weight = Channels::Even(std::bit_cast<Quad>(positions >> 8 & 255)).blueAndRed;
  const auto mix = [weight](Channels::Words a, Channels::Words b) {
    return ((a << 8) + (b - a) * weight + 128) >> 8;
  };
  return {mix(from.blueAndRed, to.blueAndRed), mix(from.greenAndOpacity, to.greenAndOpacity)};
}

/// Four pixels from anywhere in a raster, and those to the right of them.
struct Neighbours {
  Quad left;
  Quad right;

  Neighbours(const Pixel* pixels, Positions offsets) {
    const auto pair = [&](int i) { return Load(pixels + offsets[i], 2); };
    const Quad first = __builtin_shufflevector(pair(0), pair(1), 0, 1, 4, 5);
    const Quad second = __builtin_shufflevector(pair(2), pair(3), 0, 1, 4, 5);
    left = __builtin_shufflevector(first, second, 0, 2, 4, 6);
    right = __builtin_shufflevector(first, second, 1, 3, 5, 7);
  }

  Channels At(Positions x) const { return Mix(Channels::Of(left), Channels::Of(right), x); }
};

}  // namespace

void Raster::SampleLine(Engine::Vec2 start, Engine::Vec2 step, std::span<Pixel> line) const {
  if (size == Pixels(1)) return std::fill(line.begin(), line.end(), pixels[0]);
  Walk across(start.x, step.x, size.x);
  Walk down(start.y, step.y, size.y);
  const Pixel* const first = pixels.data();
  const int width = size.x;
  for (std::size_t done = 0; done < line.size(); done += 4) {
    const Positions x = across.Next();
    const Positions y = down.Next();
    const Positions offsets = (y >> 16) * width + (x >> 16);
    const Neighbours top(first, offsets);
    const Neighbours bottom(first + width, offsets);
    const bool isFlat = IsZero((top.left ^ top.right) | (top.left ^ bottom.left) | (top.left ^ bottom.right));
    const Quad mixed = isFlat ? top.left : Mix(top.At(x), bottom.At(x), y).Packed();
    if (const auto left = static_cast<int>(line.size() - done); left < 4) {
      return Store(mixed, &line[done], left);
    }
    Store(mixed, &line[done]);
  }
}

}  // namespace Platform
