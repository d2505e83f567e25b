#pragma once

#include <string>

#include "Game/Localization/LocaleIdentifiers.h"

namespace Corvel::Infrastructure::LocaleExtensions {

/// An entry of the language list: "Deutsch (de)".
std::string GetDisplayName(const Locale& locale);
/// The two-letter code, except for the two Chinese scripts, which would share theirs.
std::string LocalizedIsoLanaguageCode(const Locale& locale);

inline bool IsEnglishLocale(const Locale& locale) {
  return locale == LocaleIdentifiers::English;
}

inline bool IsKoreanLocale(const Locale& locale) {
  return locale == LocaleIdentifiers::Korean;
}

}  // namespace Corvel::Infrastructure::LocaleExtensions
