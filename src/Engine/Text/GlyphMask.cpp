#include "Engine/Text/GlyphMask.h"

#include <cmath>
#include <span>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

namespace Engine {
namespace {

/// Keeps soft edges off the rim of the bitmap, where filtering would cut them.
constexpr float Margin = 2;

// FreeType counts in fixed point.
constexpr float PixelUnit = 64;
constexpr float MatrixUnit = 65536;

/// Contours are stroked at this many units to the em, which is fine enough for any size shown.
constexpr float ContourEm = 16384;

using Contours = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

FT_Outline* OutlineOf(const Contours& contours) {
  return &reinterpret_cast<FT_OutlineGlyph>(contours.get())->outline;
}

void Scale(const Contours& contours, Vec2 scale) {
  const FT_Matrix matrix{std::lround(scale.x * MatrixUnit), 0, 0, std::lround(scale.y * MatrixUnit)};
  FT_Outline_Transform(OutlineOf(contours), &matrix);
}

/// Null for a glyph that its font holds no contours of.
Contours ContoursOf(const Glyph& glyph) {
  FT_Face face = glyph.face->Outlines();
  FT_Glyph copy = nullptr;
  if (FT_Load_Glyph(face, glyph.id, FT_LOAD_NO_SCALE) == 0 && face->glyph->outline.n_points > 0) {
    FT_Get_Glyph(face->glyph, &copy);
  }
  Contours contours(copy, FT_Done_Glyph);
  if (contours) Scale(contours, Vec2(ContourEm / glyph.face->UnitsPerEm()));
  return contours;
}

/// The band within `ems` of the contours.
Contours Stroked(const Contours& contours, float ems) {
  FT_Stroker stroker = nullptr;
  FT_Stroker_New(contours->library, &stroker);
  FT_Stroker_Set(stroker, std::lround(ems * ContourEm), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                 0);
  FT_Glyph stroked = contours.get();
  const bool failed = FT_Glyph_Stroke(&stroked, stroker, /*destroy=*/0) != 0;
  FT_Stroker_Done(stroker);
  return {failed ? nullptr : stroked, FT_Done_Glyph};
}

/// Coverage adds up, so that no seam shows where two joined letters share a pixel.
void AddCoverage(int y, int count, const FT_Span* spans, void* target) {
  Bitmap& bitmap = *static_cast<Bitmap*>(target);
  const auto row = static_cast<std::size_t>(bitmap.height - 1 - y) * bitmap.width;
  for (const FT_Span& span : std::span(spans, count)) {
    for (int x = span.x; x < span.x + span.len; ++x) {
      std::uint8_t& alpha = bitmap.pixels[(row + x) * 4 + 3];
      alpha = static_cast<std::uint8_t>(std::min(alpha + span.coverage, 255));
    }
  }
}

/// `origin` is in pixels from the bottom left.
void Fill(const Contours& contours, Vec2 origin, Vec2 pixelsPerEm, Bitmap& bitmap) {
  if (!contours) return;
  Scale(contours, pixelsPerEm * PixelUnit / ContourEm);
  FT_Outline_Translate(OutlineOf(contours), std::lround(origin.x * PixelUnit),
                       std::lround(origin.y * PixelUnit));
  FT_Raster_Params params{.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
                          .gray_spans = AddCoverage,
                          .user = &bitmap,
                          .clip_box = {0, 0, bitmap.width, bitmap.height}};
  FT_Outline_Render(contours->library, OutlineOf(contours), &params);
}

Bitmap ClearWhite(int width, int height) {
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
  for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 0;
  return bitmap;
}

}  // namespace

GlyphMask::GlyphMask(TextLayout layout) : layout_(std::move(layout)) {
  const Rect ink = InkBoundsOf(layout_);
  bounds_ = {glm::floor(ink.min) - Margin, glm::ceil(ink.max) + Margin};
}

Bitmap GlyphMask::Rasterize(int width, int height) const {
  Bitmap bitmap = ClearWhite(width, height);
  const Vec2 pixelsPerUnit = Vec2(width, height) / bounds_.Size();
  const Vec2 pixelsPerEm = pixelsPerUnit * layout_.fontSize;
  for (const PlacedGlyph& placed : layout_.glyphs) {
    const Contours contours = ContoursOf(placed.glyph);
    if (!contours) continue;
    const Vec2 origin = (placed.origin - bounds_.min) * pixelsPerUnit;
    if (layout_.outline > 0) {
      Fill(Stroked(contours, layout_.outline / layout_.fontSize), origin, pixelsPerEm, bitmap);
    }
    Fill(contours, origin, pixelsPerEm, bitmap);
  }
  return bitmap;
}

}  // namespace Engine
