/*
 * Builds the label of a locale from its native name and a bracketed code, which is "(简体)" for
 * simplified Chinese and "(繁體)" for traditional Chinese.
 */
#include "Game/Localization/LocaleExtensions.h"

#include "Engine/Locale/Culture.h"

namespace Corvel::Infrastructure {

std::string LocaleExtensions::GetDisplayName(const Locale& locale) {
  return Culture::NativeName(locale) + " (" + LocalizedIsoLanaguageCode(locale) + ")";
}

std::string LocaleExtensions::LocalizedIsoLanaguageCode(const Locale& locale) {
  if (locale == LocaleIdentifiers::ChineseSimplified) return "简体";
  if (locale == LocaleIdentifiers::ChineseTraditional) return "繁體";
  return Culture::TwoLetterCode(locale);
}

}  // namespace Corvel::Infrastructure
