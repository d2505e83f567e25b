#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// An embedding level of the Unicode bidirectional algorithm: odd levels run from the right.
using BidiLevel = std::uint8_t;

inline bool RunsFromRight(BidiLevel level) {
  return level % 2 == 1;
}

struct ParagraphDirection {
  bool rightToLeft = false;
  /// One for each UTF-16 unit.
  std::vector<BidiLevel> levels;
};

/// Unless forced, a paragraph runs as its first strong character does, and without one from the left.
ParagraphDirection ResolveDirection(std::u16string_view paragraph, bool forceRightToLeft);

/// The indices of a line's `levels`, from left to right.
std::vector<std::int32_t> VisualOrder(const std::vector<BidiLevel>& levels);

/// Puts an invisible right-to-left mark before each blank and non-joiner and at the end. In a right-to-left
/// paragraph the pieces between the marks then run from the right, while each keeps its own order.
std::u16string SeparatePieces(std::u16string_view text);

}  // namespace Engine
