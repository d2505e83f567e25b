#pragma once

#include <string>
#include <string_view>

#include "Engine/Locale/Locale.h"

/// What a list of languages needs to know about them.
namespace Engine::Culture {

/// The language's own name for itself, in title case: "Français".
std::string NativeName(const Locale& locale);
/// "German", "Chinese (Simplified)".
std::string EnglishName(const Locale& locale);
/// The ISO 639-1 code: "zh" for "zh-Hans".
std::string TwoLetterCode(const Locale& locale);

/// Alphabetical order across scripts, the same in every locale: "Čeština" comes before "Deutsch".
bool SortsBefore(std::string_view a, std::string_view b);

}  // namespace Engine::Culture
