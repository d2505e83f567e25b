#include "Engine/Text/LineBreaks.h"

#include <stdexcept>

#include <unicode/ubrk.h>
#include <unicode/uscript.h>

namespace Engine {
namespace {

/// Unicode allows a break between any two Korean syllables, but a child reads whole words more easily.
bool SplitsKoreanWord(char16_t before, char16_t after) {
  return before != u' ' && uscript_hasScript(after, USCRIPT_HANGUL);
}

}  // namespace

std::vector<bool> FindLineBreaks(std::u16string_view paragraph, const Locale& locale) {
  if (paragraph.empty()) return {};
  // The strict rules keep small kana and the long-vowel mark off the start of a line.
  const std::string rules = locale.code + "@lb=strict";
  const auto length = static_cast<std::int32_t>(paragraph.size());
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUBreakIteratorPointer breaker(
      ubrk_open(UBRK_LINE, rules.c_str(), paragraph.data(), length, &status));
  if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));

  std::vector<bool> breaks(paragraph.size());
  for (auto at = ubrk_next(breaker.getAlias()); at > 0 && at < length; at = ubrk_next(breaker.getAlias())) {
    breaks[at] = !SplitsKoreanWord(paragraph[at - 1], paragraph[at]);
  }
  return breaks;
}

}  // namespace Engine
