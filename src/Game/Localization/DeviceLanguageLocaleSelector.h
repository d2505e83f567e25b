#pragma once

#include <vector>

#include "Engine/Locale/Locale.h"
#include "Engine/Services/DeviceLanguage.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// Chooses the locale at start: the one picked in the language list, or else the nearest to the device's.
namespace DeviceLanguageLocaleSelector {

inline constexpr const char* SelectedLocaleKey = "App.SelectedLocaleCode";

/// Makes this the localisation's start-up selector. To be called once, after the first scene has loaded.
void InitializeOnLoad();

/// English when the wanted locale is not among these.
Locale GetStartupLocale(const std::vector<Locale>& availableLocales);
/// What the device's language stands for in this build's store; the game need not ship it.
Locale GetSystemLanguage();

}  // namespace DeviceLanguageLocaleSelector

namespace SystemLanguageExtensions {

bool IsRussianFamilyLanguage(const DeviceLanguage& language);
bool IsSpanishFamilyLanguage(const DeviceLanguage& language);

}  // namespace SystemLanguageExtensions

}  // namespace Corvel::Infrastructure
