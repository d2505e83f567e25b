#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Locale/Locale.h"
#include "Engine/Text/Direction.h"
#include "Engine/Text/FontFace.h"
#include "Engine/Text/Markup.h"
#include "Engine/Text/TextStyle.h"

namespace Engine {

/// Lengths are in ems, so one shaping serves every size that automatic sizing tries.
struct Glyph {
  std::shared_ptr<const FontFace> face;
  /// 0 is the box that stands for a character that no font has.
  unsigned id = 0;
  float advance = 0;
  Vec2 offset{};
  BidiLevel level = 0;
  /// Which of the text's spans it belongs to.
  std::size_t span = 0;
  bool blank = false;
  bool mayBeginLine = false;
};

struct ShapedParagraph {
  bool rightToLeft = false;
  /// In logical order.
  std::vector<Glyph> glyphs;
};

struct ShapedText {
  std::vector<TextSpan> spans;
  std::vector<ShapedParagraph> paragraphs;
  /// In logical order, without markup, and with the digits as drawn.
  std::string plainText;
  bool hasEveryGlyph = false;
};

struct ShapingOptions {
  Font font;
  bool bold = true;
  bool markup = true;
  bool wrap = false;
  bool rightToLeft = false;
  bool eastArabicDigits = false;
  Locale locale;

  bool operator==(const ShapingOptions&) const = default;
};

/// Turns UTF-8 into glyphs. Throws `AssetError` if a font that it needs is not installed.
ShapedText Shape(std::string_view text, const ShapingOptions& options);

}  // namespace Engine
