/*
 * Opens a font file once and gives the same bytes and face index to HarfBuzz and FreeType, so that
 * a glyph number from the one fits the other.
 */
#include "Engine/Text/FontFace.h"

#include <freetype/freetype.h>
#include <hb.h>

#include "Engine/Services/Assets.h"

namespace Engine {

FontFace::FontFace(const std::string& path, int index) {
  const std::shared_ptr<hb_blob_t> file(hb_blob_create_from_file_or_fail(path.c_str()), hb_blob_destroy);
  if (!file) throw AssetError(path, "the font is not installed");
  const std::shared_ptr<hb_face_t> face(hb_face_create(file.get(), index), hb_face_destroy);
  // The font holds its own references to face and file, so the local pointers may go.
  shaper_.reset(hb_font_create(face.get()), hb_font_destroy);

  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw AssetError(path, "FreeType does not start");
  freeType_.reset(library, FT_Done_FreeType);
  unsigned size = 0;
  const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(file.get(), &size));
  // FreeType reads the bytes in place, so they must outlive `outlines_`. Members are destroyed in
  // reverse order, which ends `freeType_` before `shaper_` lets go of the file.
  if (FT_New_Memory_Face(library, bytes, size, index, &outlines_) != 0) {
    throw AssetError(path, "it is no font");
  }
}

bool FontFace::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(Shaper(), character, &glyph) != 0;
}

Rect FontFace::InkOf(unsigned glyph) const {
  hb_glyph_extents_t extents{};
  hb_font_get_glyph_extents(Shaper(), glyph, &extents);
  // HarfBuzz counts `height` from the top, so it is usually negative: a top of 700 and a height of
  // -900 put the bottom at -200.
  const Vec2 bottomLeft(extents.x_bearing, extents.y_bearing + extents.height);
  const Vec2 topRight(extents.x_bearing + extents.width, extents.y_bearing);
  return {bottomLeft / UnitsPerEm(), topRight / UnitsPerEm()};
}

float FontFace::UnitsPerEm() const {
  return outlines_->units_per_EM;
}

}  // namespace Engine
