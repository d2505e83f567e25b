/*
 * Decides the locale with which the game starts. The selector is registered first, and the choice
 * itself is made when it is called with the available locales. A stored pick wins over the
 * device's language, which is first adjusted to the build's store and to related languages. The
 * result is then looked up in the available list, with English as the last resort.
 */
#include "Game/Localization/DeviceLanguageLocaleSelector.h"

#include <algorithm>

#include "Engine/Core/Device.h"
#include "Engine/Core/Log.h"
#include "Engine/Locale/Localization.h"
#include "Engine/Services/SettingsStore.h"
#include "Game/Infrastructure/Build/AppBuildSettings.h"
#include "Game/Infrastructure/Extensions/StringExtensions.h"
#include "Game/Localization/LocaleIdentifiers.h"

namespace Corvel::Infrastructure {

void DeviceLanguageLocaleSelector::InitializeOnLoad() {
  Localization::Instance().SetStartupSelector(GetStartupLocale);
}

Locale DeviceLanguageLocaleSelector::GetStartupLocale(const std::vector<Locale>& availableLocales) {
  const std::string picked = StoredSettings().GetEncryptedString(SelectedLocaleKey);
  // An empty or whitespace-only value counts as no pick.
  const bool isBlank = picked.find_first_not_of(" \t\r\n") == std::string::npos;
  const std::string wanted = isBlank ? GetSystemLanguage().code : picked;

  const auto found = std::ranges::find_if(availableLocales, [&](const Locale& locale) {
    return StringExtensions::EqualsIgnoringCase(locale.code, wanted);
  });
  // A pick that is not available leads straight to English; the device's language is not tried
  // then.
  const Locale locale = found != availableLocales.end() ? *found : LocaleIdentifiers::English;
  Log::Info("[StartupLocaleSelector]: selected locale: {0}", locale.code);
  return locale;
}

Locale DeviceLanguageLocaleSelector::GetSystemLanguage() {
  using namespace LocaleIdentifiers;
  const DeviceLanguage& language = Service<DeviceLanguage>();
  Log::Info("[StartupLocaleSelector] Application System Language is {0}", language.Name());

  const Locale own{language.Code()};
  const Store store = AppBuildSettings::Store();
  // The store rules come first and override the device: a German device gets simplified Chinese
  // here, and only the traditional locale is kept as it is.
  if (store == Store::AppStoreChina) return own == ChineseTraditional ? own : ChineseSimplified;
  if (store == Store::AppStoreArabic) return Arabic;
  if (SystemLanguageExtensions::IsRussianFamilyLanguage(language)) return Russian;
  if (SystemLanguageExtensions::IsSpanishFamilyLanguage(language)) return Spanish;
  // A bare "zh" does not name a script, so it is settled as simplified. Any other code passes
  // through unchanged.
  return own.code == "zh" ? ChineseSimplified : own;
}

bool SystemLanguageExtensions::IsRussianFamilyLanguage(const DeviceLanguage& language) {
  // Codes are compared whole. "ru" need not be listed, because it passes through as itself.
  return language.Code() == "be" || language.Code() == "lv" || language.Code() == "uk";
}

bool SystemLanguageExtensions::IsSpanishFamilyLanguage(const DeviceLanguage& language) {
  return language.Code() == "ca";
}

}  // namespace Corvel::Infrastructure
