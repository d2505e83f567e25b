/*
 * Blends rows of premultiplied pixels in software, four at a time. BlendRow chooses whether a tint
 * is needed, and BlendQuads applies it and lays the result over the target, with shortcuts for
 * groups that are wholly clear or wholly opaque.
 */
#include "Platform/Drawing/Pixel.h"

#include <cmath>

#include "Engine/Core/Math.h"
#include "Platform/Drawing/Quad.h"

namespace Platform {
namespace {

/// a * b / 255 in each channel, rounded.
Quad Multiply(Quad pixels, Channels factors) {
  const auto multiply = [](Channels::Words a, Channels::Words b) {
    // Divides by 255 without a division: 255 * 255 + 128 is 65153, adding its upper byte 254 gives
    // 65407, and the shift leaves 255. That is also the largest sum, so 16 bits suffice.
    const Channels::Words product = a * b + 128;
    return (product + (product >> 8)) >> 8;
  };
  const Channels channels = Channels::Of(pixels);
  return Channels{multiply(channels.blueAndRed, factors.blueAndRed),
                  multiply(channels.greenAndOpacity, factors.greenAndOpacity)}
      .Packed();
}

Quad Over(Quad above, Quad below) {
  // The shift leaves 255 minus the opacity. No channel of a premultiplied pixel exceeds its
  // opacity, so the sum stays within 255 and does not carry into the next channel.
  return above + Multiply(below, Channels::Even(~above >> 24));
}

template <class Tint>
void BlendQuads(Pixel* target, const Pixel* source, int count, Tint tint) {
  for (; count >= 4; count -= 4, source += 4, target += 4) {
    if (IsZero(Load(source))) continue;
    const Quad above = tint(Load(source));
    // Tested after tinting, since a translucent tint makes opaque pixels translucent.
    Store(IsZero(~above >> 24) ? above : Over(above, Load(target)), target);
  }
  // The last one to three pixels go singly, in the first lane, so nothing past the row is read or
  // written.
  for (; count > 0; --count, ++source, ++target) *target = Over(tint(Quad{*source}), Quad{*target})[0];
}

}  // namespace

Pixel Premultiplied(Engine::Color color) {
  // Clamped first, as a channel above 255 would spill into its neighbour.
  const auto byte = [](float channel) { return std::lround(Engine::Clamp01(channel) * 255); };
  return Premultiplied(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

void BlendRow(Pixel* target, const Pixel* source, int count, Pixel tint) {
  if (tint == Premultiplied(255, 255, 255, 255)) {
    BlendQuads(target, source, count, [](Quad pixels) { return pixels; });
  } else {
    const Channels factors = Channels::Of(Quad{tint, tint, tint, tint});
    BlendQuads(target, source, count, [factors](Quad pixels) { return Multiply(pixels, factors); });
  }
}

}  // namespace Platform
