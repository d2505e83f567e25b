#pragma once

#include "Engine/Drawing/DrawList.h"
#include "Engine/Text/TextLayout.h"

namespace Engine {

/// Glyphs in white, grown by their layout's outline. Colour comes from the tint that they are drawn with, so
/// it can change without a pixel being made again.
class GlyphMask final : public IBitmapSource {
 public:
  explicit GlyphMask(TextLayout layout);

  /// What the bitmap is to be stretched over: the ink and a clear margin.
  const Rect& Bounds() const { return bounds_; }
  Bitmap Rasterize(int width, int height) const override;

 private:
  TextLayout layout_;
  Rect bounds_;
};

}  // namespace Engine
