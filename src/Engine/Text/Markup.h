#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"

namespace Engine {

/// How markup colours a stretch of text.
struct Ink {
  /// Stands in for the text's own colour.
  std::optional<Color> color;
  float alpha = 1;

  bool operator==(const Ink&) const = default;
};

/// The text between two tags, in UTF-8, with what the tags before it have set.
struct TextSpan {
  std::string text;
  bool bold = false;
  Ink ink;
  std::optional<std::string> link;
};

/// Understands `<b>`, `<color=#rrggbb>` and `<link="id">`, each with its closing tag, and `<alpha=#xx>`.
/// Anything else, a closing tag with nothing to close included, is ordinary text.
std::vector<TextSpan> ParseMarkup(std::string_view text);

}  // namespace Engine
