/*
 * Has ICU resolve a paragraph's direction and levels, and order a line from such levels. The marks
 * that the last function adds influence the levels, so they must be in the text before it is
 * resolved.
 */
#include "Engine/Text/Direction.h"

#include <stdexcept>

#include <unicode/ubidi.h>

namespace Engine {

ParagraphDirection ResolveDirection(std::u16string_view paragraph, bool forceRightToLeft) {
  if (paragraph.empty()) return {forceRightToLeft};
  const icu::LocalUBiDiPointer bidi(ubidi_open());
  UErrorCode status = U_ZERO_ERROR;
  ubidi_setPara(bidi.getAlias(), paragraph.data(), static_cast<std::int32_t>(paragraph.size()),
                forceRightToLeft ? 1 : UBIDI_DEFAULT_LTR, nullptr, &status);
  const UBiDiLevel* levels = ubidi_getLevels(bidi.getAlias(), &status);
  // ICU calls do nothing once the status has failed, so one check covers both, but it must come
  // before `levels` is read.
  if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
  // The levels belong to `bidi`, so they are copied before it closes.
  return {RunsFromRight(ubidi_getParaLevel(bidi.getAlias())), {levels, levels + paragraph.size()}};
}

std::vector<std::int32_t> VisualOrder(const std::vector<BidiLevel>& levels) {
  std::vector<std::int32_t> order(levels.size());
  // Levels 0, 1, 1, 0 give the indices 0, 2, 1, 3.
  ubidi_reorderVisual(levels.data(), static_cast<std::int32_t>(levels.size()), order.data());
  return order;
}

std::u16string SeparatePieces(std::u16string_view text) {
  constexpr char16_t NonJoiner = u'\u200c';
  constexpr char16_t RightToLeftMark = u'\u200f';
  std::u16string separated;
  for (const char16_t unit : text) {
    if (unit == u' ' || unit == NonJoiner) separated += RightToLeftMark;
    separated += unit;
  }
  return separated + RightToLeftMark;
}

}  // namespace Engine
