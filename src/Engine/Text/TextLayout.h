#pragma once

#include <vector>

#include "Engine/Text/Shaping.h"

namespace Engine {

struct PlacedGlyph {
  Glyph glyph;
  /// On the baseline.
  Vec2 origin{};
  /// Its share of the line, for hit testing.
  Rect cell;
};

/// A shaped text broken into lines, sized and placed in a box.
struct TextLayout {
  float fontSize = 0;
  float outline = 0;
  bool fits = false;
  /// Line by line, from left to right.
  std::vector<PlacedGlyph> glyphs;
};

TextLayout LayOut(const ShapedText& text, const TextStyle& style, const Rect& box);

/// The smallest box that the text fits without wrapping.
Vec2 UnwrappedSize(const ShapedText& text, float fontSize);

/// Around all that is painted, the outline included. Empty if nothing is.
Rect InkBoundsOf(const TextLayout& layout);

}  // namespace Engine
