/*
 * Reduces a locale tag to a language code, splitting Chinese by script, and derives an English
 * name from that code.
 */
#include "Engine/Services/DeviceLanguage.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Engine {

DeviceLanguage::DeviceLanguage(const std::string& tag) {
  icu::Locale locale = icu::Locale::createCanonical(tag.c_str());
  code_ = locale.getLanguage();
  // A bare "zh" stays as it is. "zh-TW" has a region, from which the likely script "Hant" follows,
  // giving "zh-Hant".
  if (code_ != "zh" || code_ == locale.getName()) return;
  UErrorCode status = U_ZERO_ERROR;
  locale.addLikelySubtags(status);
  code_ = std::string_view(locale.getScript()) == "Hant" ? "zh-Hant" : "zh-Hans";
}

std::string DeviceLanguage::Name() const {
  if (code_ == "zh-Hans") return "ChineseSimplified";
  if (code_ == "zh-Hant") return "ChineseTraditional";
  icu::UnicodeString displayName;
  std::string name;
  icu::Locale(code_.c_str()).getDisplayLanguage(icu::Locale::getEnglish(), displayName).toUTF8String(name);
  std::erase(name, ' ');
  // ICU returns the code itself when it has no name for it.
  return code_.empty() || name == code_ ? "Unknown" : name;
}

}  // namespace Engine
