#include "Game/Timeline/ValueTweenTracks.h"

#include <cmath>

namespace Corvel::Infrastructure {

void SetTextColor(Text& text, Color color) {
  // The margin keeps a channel that is a whole byte already from being cut to the one below.
  const auto cut = [](float channel) { return std::floor(channel * 255 + 1e-3F) / 255; };
  text.color = {cut(color.r), cut(color.g), cut(color.b), cut(color.a)};
}

}  // namespace Corvel::Infrastructure
