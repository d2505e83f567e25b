/*
 * Breaks shaped text into lines, picks a font size and places each glyph in a box. Advances and
 * line heights are in ems, so lines are measured without a font size and scaled afterwards.
 * `LayOut` settles the size first, because the size decides where lines break, then walks the
 * lines downwards with y pointing up. Breaking works in logical order; only `Place` turns a line
 * into visual order.
 */
#include "Engine/Text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

namespace Engine {
namespace {

// In ems. The fonts' own line boxes leave room for stacks of accents, and differ from script to script.
constexpr float LineHeight = 1.2F;
constexpr float LineSpacing = 1.25F;
constexpr float CapitalHeight = 0.71F;

/// In design pixels: lets a text fit a box that was made to its measure, despite rounding.
constexpr float Slack = 0.01F;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

using Glyphs = std::span<const Glyph>;

// A view into the shaped text, which has to outlive it.
struct Line {
  Glyphs glyphs;
  bool rightToLeft;
};

float WidthOf(Glyphs glyphs) {
  float width = 0;
  for (const Glyph& glyph : glyphs) width += glyph.advance;
  return width;
}

Glyphs WithoutTrailingBlanks(Glyphs glyphs) {
  while (!glyphs.empty() && glyphs.back().blank) glyphs = glyphs.first(glyphs.size() - 1);
  return glyphs;
}

/// How many glyphs go on the first line. A word that is too long for any line overflows.
std::size_t FirstLineLength(Glyphs glyphs, float maxWidth) {
  // 0 means that no break has been found yet, so the result is never 0 for a paragraph with
  // glyphs, and `BreakLines` always advances.
  std::size_t lastBreak = 0;
  float width = 0;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i].mayBeginLine) lastBreak = i;
    width += glyphs[i].advance;
    // Blanks may hang over the edge. With advances of 1 and a limit of 3, "ab cd" breaks when "c"
    // brings the width to 4, and 3 glyphs stay on the line.
    if (width > maxWidth && lastBreak > 0 && !glyphs[i].blank) return lastBreak;
  }
  return glyphs.size();
}

std::vector<Line> BreakLines(const ShapedText& text, float maxWidth) {
  std::vector<Line> lines;
  for (const ShapedParagraph& paragraph : text.paragraphs) {
    Glyphs rest = paragraph.glyphs;
    // Runs at least once, so an empty paragraph still takes up a line.
    do {
      const Glyphs line = rest.first(FirstLineLength(rest, maxWidth));
      rest = rest.subspan(line.size());
      // Blanks at the end of a paragraph count towards its width if they fit; those at a wrap are
      // dropped.
      const bool keepsBlanks = rest.empty() && WidthOf(line) <= maxWidth;
      lines.push_back({keepsBlanks ? line : WithoutTrailingBlanks(line), paragraph.rightToLeft});
    } while (!rest.empty());
  }
  return lines;
}

std::vector<Line> LinesIn(const Rect& box, const ShapedText& text, float fontSize) {
  // Half the slack that `FitsAt` grants, so a line that just passes here is not rejected there
  // through rounding.
  return BreakLines(text, (box.Size().x + Slack / 2) / fontSize);
}

// Three lines at size 10 are (1.2 + 2 * 1.25) * 10 = 37 high.
Vec2 SizeOf(const std::vector<Line>& lines, float fontSize) {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, WidthOf(line.glyphs));
  return Vec2(width, LineHeight + LineSpacing * static_cast<float>(std::ssize(lines) - 1)) * fontSize;
}

bool FitsAt(float fontSize, const ShapedText& text, const Rect& box) {
  const Vec2 size = SizeOf(LinesIn(box, text, fontSize), fontSize);
  // Text without width fits any box, however low.
  return size.x == 0 || (size.x <= box.Size().x + Slack && size.y <= box.Size().y + Slack);
}

// Bisects between a size taken as fitting and one known to be too large. Ten halvings of 16 to 32
// leave a gap of 1/64. The result is `minSize` if no tried size fits, so the caller has to check
// the fit again.
float ChooseFontSize(const ShapedText& text, const TextStyle& style, const Rect& box) {
  if (style.minSize <= 0 || style.minSize >= style.size || FitsAt(style.size, text, box)) return style.size;
  constexpr int Halvings = 10;
  float chosen = style.minSize;
  float tooLarge = style.size;
  for (int i = 0; i < Halvings; ++i) {
    const float middle = (chosen + tooLarge) / 2;
    (FitsAt(middle, text, box) ? chosen : tooLarge) = middle;
  }
  return chosen;
}

float LeftEdgeOf(const Line& line, float fontSize, TextAlign align, const Rect& box) {
  const float width = WidthOf(line.glyphs) * fontSize;
  if (align == TextAlign::Center) return box.Center().x - width / 2;
  return (align == TextAlign::Start) == line.rightToLeft ? box.max.x - width : box.min.x;
}

/// `pen` is at the line's left end, halfway up its capitals.
void Place(const Line& line, Vec2 pen, TextLayout& layout) {
  std::vector<BidiLevel> levels;
  for (const Glyph& glyph : line.glyphs) levels.push_back(glyph.level);
  for (const auto index : VisualOrder(levels)) {
    const Glyph& glyph = line.glyphs[index];
    // The baseline lies half a capital below the pen, 0.355 em.
    const Vec2 origin = pen + (glyph.offset - Vec2(0, CapitalHeight / 2)) * layout.fontSize;
    const Vec2 cell = Vec2(glyph.advance, LineSpacing) * layout.fontSize;
    // As high as the line spacing, so the cells of neighbouring lines meet without a gap.
    layout.glyphs.push_back({glyph, origin, Rect::Around(pen + Vec2(cell.x / 2, 0), cell)});
    pen.x += cell.x;
  }
}

}  // namespace

TextLayout LayOut(const ShapedText& text, const TextStyle& style, const Rect& box) {
  // Also keeps the divisions by the size below from dividing by zero.
  if (style.size <= 0) return {};
  const float fontSize = ChooseFontSize(text, style, box);
  // The outline shrinks with the letters: 4 at size 32 becomes 2 at size 16.
  TextLayout layout{fontSize, style.outline * fontSize / style.size, FitsAt(fontSize, text, box)};
  const std::vector<Line> lines = LinesIn(box, text, fontSize);
  const float top = style.alignTop ? box.max.y : box.Center().y + SizeOf(lines, fontSize).y / 2;
  // Two centred lines at size 10 are 24.5 high, so their middles lie 6.25 above and below the
  // box's centre.
  float y = top - LineHeight / 2 * fontSize;
  for (const Line& line : lines) {
    Place(line, {LeftEdgeOf(line, fontSize, style.align, box), y}, layout);
    y -= LineSpacing * fontSize;
  }
  return layout;
}

Vec2 UnwrappedSize(const ShapedText& text, float fontSize) {
  return SizeOf(BreakLines(text, Unlimited), fontSize);
}

Rect InkBoundsOf(const TextLayout& layout) {
  // Inside out, so that the first glyph with ink sets all sides. If none has any, it stays empty.
  Rect bounds{Vec2(Unlimited), Vec2(-Unlimited)};
  for (const auto& [glyph, origin, cell] : layout.glyphs) {
    const Rect ink = glyph.face->InkOf(glyph.id);
    if (ink.IsEmpty()) continue;
    bounds.min = glm::min(bounds.min, origin + ink.min * layout.fontSize - layout.outline);
    bounds.max = glm::max(bounds.max, origin + ink.max * layout.fontSize + layout.outline);
  }
  return bounds.IsEmpty() ? Rect{} : bounds;
}

}  // namespace Engine
