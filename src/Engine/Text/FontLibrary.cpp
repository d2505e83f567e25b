/*
 * Finds a face for a character by trying the wanted font, then the Noto Sans of the character's
 * script, then the CJK collection. Faces stay in a map once opened, so a later character costs a
 * lookup and no file access.
 */
#include "Engine/Text/FontLibrary.h"

#include <fmt/core.h>
#include <unicode/uscript.h>

namespace Engine {
namespace {

/// Where the locale's face lies in the Noto Sans CJK collection.
int RegionalFaceIndex(const Locale& locale) {
  if (locale.code == "ja") return 0;
  if (locale.code == "ko") return 1;
  // Any other locale, English included, gets face 2.
  return locale.code == "zh-Hant" ? 3 : 2;
}

std::string NotoSansFile(std::string_view script, std::string_view weight) {
  return fmt::format("truetype/noto/NotoSans{}-{}.ttf", script, weight);
}

/// The Noto Sans that is made for the character's script.
std::string_view NotoScriptOf(char32_t character) {
  // This also holds for characters that several scripts share, such as the Arabic comma.
  if (uscript_hasScript(static_cast<UChar32>(character), USCRIPT_ARABIC)) return "Arabic";
  if (uscript_hasScript(static_cast<UChar32>(character), USCRIPT_HEBREW)) return "Hebrew";
  return "";
}

}  // namespace

const FontLibrary::Face& FontLibrary::FaceFor(char32_t character, Font font, bool bold,
                                              const Locale& locale) {
  const std::string_view weight = bold ? "Bold" : "Regular";
  const Face& own =
      Open(font.family == Font::Family::Andika ? fmt::format("truetype/andika/Andika-{}.ttf", weight)
                                               : NotoSansFile("", weight));
  if (own->Has(character)) return own;
  const Face& noto = Open(NotoSansFile(NotoScriptOf(character), weight));
  if (noto->Has(character)) return noto;
  const Face& cjk = Open(fmt::format("opentype/noto/NotoSansCJK-{}.ttc", weight), RegionalFaceIndex(locale));
  // With no face left to try, the wanted font draws its own box for a missing character.
  return cjk->Has(character) ? cjk : own;
}

const FontLibrary::Face& FontLibrary::Open(const std::string& file, int index) {
  // References into a map survive later insertions, so `FaceFor` may hold several at once. If
  // opening throws, the entry stays null and the next call tries again.
  Face& face = faces_[{file, index}];
  if (!face) face = std::make_shared<FontFace>(folder + "/" + file, index);
  return face;
}

}  // namespace Engine
