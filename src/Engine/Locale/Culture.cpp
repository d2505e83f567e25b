/*
 * Answers questions about languages through ICU. The naming functions build an ICU locale from the
 * code on each call, while sorting shares one collator that is made on first use.
 */
#include "Engine/Locale/Culture.h"

#include <memory>
#include <stdexcept>

#include <unicode/coll.h>
#include <unicode/locid.h>

namespace Engine::Culture {
namespace {

icu::Locale CultureOf(const Locale& locale) {
  return {locale.code.c_str()};
}

/// Made once, since a sort asks it for every comparison. Holding nothing of the game's, it may outlive a run.
const icu::Collator& RootCollator() {
  // If making it throws, the static stays uninitialised and the next call tries again.
  static const std::unique_ptr<icu::Collator> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    return made;
  }();
  return *collator;
}

std::string Utf8(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

}  // namespace

std::string NativeName(const Locale& locale) {
  const icu::Locale culture = CultureOf(locale);
  icu::UnicodeString name;
  // Many languages write their own name in lower case. Title case follows the language's own
  // rules, and for nullptr ICU finds the word breaks itself.
  return Utf8(culture.getDisplayLanguage(culture, name).toTitle(nullptr, culture));
}

std::string EnglishName(const Locale& locale) {
  icu::UnicodeString name;
  return Utf8(CultureOf(locale).getDisplayName(icu::Locale::getEnglish(), name));
}

std::string TwoLetterCode(const Locale& locale) {
  // ICU returns a pointer into the temporary locale; it is copied into the string before that
  // locale is destroyed.
  return CultureOf(locale).getLanguage();
}

bool SortsBefore(std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  // Equal texts give false, as the strict ordering of a sort requires.
  return RootCollator().compareUTF8(a, b, status) == UCOL_LESS;
}

}  // namespace Engine::Culture
