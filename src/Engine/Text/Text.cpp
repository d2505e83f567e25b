/*
 * Keeps a text's shaping, layout and masks, and rebuilds them only when their inputs change. The
 * getters and `Draw` go through `Shaped` or `LaidOut`, which compare the current fields with those
 * in the shared cache. `LaidOut` calls `Shaped` first, so glyphs are always shaped before they are
 * placed. Colours other than those in the style and markup are applied while drawing.
 */
#include "Engine/Text/Text.h"

#include <algorithm>

#include "Engine/Locale/Localization.h"
#include "Engine/Text/Digits.h"
#include "Engine/Text/GlyphMask.h"

namespace Engine {
namespace {

/// The letters of one ink, or their outline.
struct Layer {
  Ink ink;
  bool isOutline;
  std::shared_ptr<const GlyphMask> mask;
};

// In order of first use, each once. Fully transparent spans get no layer, though their glyphs keep
// their place in the layout.
std::vector<Ink> VisibleInks(const ShapedText& text) {
  std::vector<Ink> inks;
  for (const TextSpan& span : text.spans) {
    if (span.ink.alpha > 0 && std::ranges::find(inks, span.ink) == inks.end()) inks.push_back(span.ink);
  }
  return inks;
}

/// Back to front: every outline lies under every letter.
std::vector<Layer> LayersOf(const ShapedText& text, const TextLayout& layout) {
  std::vector<Layer> layers;
  for (const Ink& ink : VisibleInks(text)) {
    TextLayout part = layout;
    std::erase_if(part.glyphs,
                  [&](const PlacedGlyph& placed) { return text.spans[placed.glyph.span].ink != ink; });
    // Inks A and B end up as outline B, outline A, letters A, letters B. `part` is copied here
    // because the letters still need it.
    if (part.outline > 0) layers.insert(layers.begin(), {ink, true, std::make_shared<GlyphMask>(part)});
    part.outline = 0;
    layers.push_back({ink, false, std::make_shared<GlyphMask>(std::move(part))});
  }
  return layers;
}

// The alphas multiply: an ink at 0.5 in a text at 0.5 is drawn at 0.25. The text's own colour is
// made opaque first, or its alpha would count twice.
Color TintOf(const Layer& layer, Color textColor, Color outlineColor) {
  const Color own = layer.isOutline ? outlineColor : layer.ink.color.value_or(textColor.WithAlpha(1));
  return own.WithAlpha(own.a * layer.ink.alpha * textColor.a);
}

}  // namespace

/// Each result follows what it was made from.
struct Text::Cache {
  std::string text;
  // Empty until the first shaping, so that even an empty text is shaped once.
  std::optional<ShapingOptions> options;
  ShapedText shaped;

  TextStyle style;
  std::optional<Rect> box;
  TextLayout layout;
  std::vector<Layer> layers;
};

Text::Text() : cache_(std::make_unique<Cache>()) {}

// Defined here because `Cache` is incomplete in the header, and `unique_ptr` needs the whole type
// to delete it.
Text::~Text() = default;

float Text::FontSize() const {
  return LaidOut().layout.fontSize;
}

Vec2 Text::PreferredSize() const {
  return UnwrappedSize(Shaped().shaped, style.size);
}

bool Text::Fits() const {
  const Cache& cache = LaidOut();
  return cache.layout.fits && cache.shaped.hasEveryGlyph;
}

Rect Text::InkBounds() const {
  return InkBoundsOf(LaidOut().layout);
}

std::string Text::PlainText() const {
  return Shaped().shaped.plainText;
}

std::optional<std::string> Text::LinkAt(Vec2 localPoint) const {
  const Cache& cache = LaidOut();
  // The first cell that holds the point decides, even if its span has no link.
  for (const PlacedGlyph& placed : cache.layout.glyphs) {
    if (placed.cell.Contains(localPoint)) return cache.shaped.spans[placed.glyph.span].link;
  }
  return std::nullopt;
}

void Text::Draw(const Appearance& appearance, DrawList& list) {
  for (const Layer& layer : LaidOut().layers) {
    const Color tint = TintOf(layer, color, style.outlineColor);
    list.commands.push_back(appearance.Command(layer.mask, layer.mask->Bounds(), tint));
  }
}

const Text::Cache& Text::Shaped() const {
  const ShapingOptions options{.font = style.font,
                               .bold = style.bold,
                               .markup = style.markup,
                               .wrap = style.wrap,
                               .rightToLeft = rightToLeft,
                               .eastArabicDigits = !keepDigits && UsesEastArabicDigits(),
                               .locale = Localization::Instance().SelectedLocale()};
  if (cache_->text != text || cache_->options != options) {
    // Noted before the shaping, so that a missing font is reported once and not in every frame.
    *cache_ = {text, options};
    cache_->shaped = Shape(text, options);
  }
  return *cache_;
}

const Text::Cache& Text::LaidOut() const {
  // This has to come before the comparison below: a new shaping replaces the whole cache and so
  // empties `box`, which forces a new layout.
  const ShapedText& shaped = Shaped().shaped;
  const Rect box = Owner().LocalRect();
  if (cache_->box != box || cache_->style != style) {
    cache_->box = box;
    cache_->style = style;
    cache_->layout = LayOut(shaped, style, box);
    cache_->layers = LayersOf(shaped, cache_->layout);
  }
  return *cache_;
}

}  // namespace Engine
