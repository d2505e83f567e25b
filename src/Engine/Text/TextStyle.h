#pragma once

#include "Engine/Core/Color.h"

namespace Engine {

/// `Start` and `End` follow the paragraph's direction.
enum class TextAlign { Start, Center, End };

/// The family that a text is set in. Characters that the family lacks come from other fonts.
struct Font {
  enum class Family { Andika, NotoSans };

  Family family = Family::Andika;

  static constexpr Font Default() { return {Family::Andika}; }
  static constexpr Font Vietnamese() { return {Family::NotoSans}; }
  bool operator==(const Font&) const = default;
};

struct TextStyle {
  float size = 32;
  /// Above 0 the text shrinks from `size` down to this to fit its box.
  float minSize = 0;
  TextAlign align = TextAlign::Center;
  bool wrap = false;
  bool bold = true;
  /// How far the outline reaches beyond the letters, at `size`.
  float outline = 0;
  Color outlineColor;
  bool alignTop = false;
  /// Off for text that a player types.
  bool markup = true;
  Font font;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
