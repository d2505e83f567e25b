#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace Engine {

/// One face of a font file, mapped into memory so that only the glyphs in use are ever read. HarfBuzz shapes
/// with it and FreeType draws from it.
class FontFace final {
 public:
  /// `index` picks a face out of a collection. Throws `AssetError`.
  FontFace(const std::string& path, int index);

  bool Has(char32_t character) const;
  /// In ems, from the glyph's origin.
  Rect InkOf(unsigned glyph) const;
  float UnitsPerEm() const;

  hb_font_t* Shaper() const { return shaper_.get(); }
  FT_FaceRec_* Outlines() const { return outlines_; }

 private:
  std::shared_ptr<hb_font_t> shaper_;
  std::shared_ptr<FT_LibraryRec_> freeType_;
  /// Owned by `freeType_`, and reads the mapping that `shaper_` owns.
  FT_FaceRec_* outlines_ = nullptr;
};

}  // namespace Engine
