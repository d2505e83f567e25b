#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Locale/Locale.h"
#include "Engine/Text/FontFace.h"
#include "Engine/Text/TextStyle.h"

namespace Engine {

/// The installed fonts, reached as `Slot<FontLibrary>()`. A face is opened when a character first needs it.
class FontLibrary final {
 public:
  using Face = std::shared_ptr<const FontFace>;

  std::string folder = "/usr/share/fonts";

  /// The face of `font` if it has the character or no other does. The locale decides between the Japanese,
  /// Korean and Chinese forms of a character.
  const Face& FaceFor(char32_t character, Font font, bool bold, const Locale& locale);

 private:
  const Face& Open(const std::string& file, int index = 0);

  std::map<std::pair<std::string, int>, Face> faces_;
};

}  // namespace Engine
