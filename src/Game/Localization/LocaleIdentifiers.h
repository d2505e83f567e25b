/*
 * Holds one shared constant per language, built from its language tag, so that other code can
 * compare a locale with a known one instead of repeating the tag.
 */
#pragma once

#include "Engine/Locale/Locale.h"
#include "Game/Namespaces.h"

/// The locales that rules of the game ask for by name.
namespace Corvel::Infrastructure::LocaleIdentifiers {

inline const Locale English{"en"};
inline const Locale Korean{"ko"};
inline const Locale German{"de"};
inline const Locale Japanese{"ja"};
inline const Locale Dutch{"nl"};
inline const Locale Russian{"ru"};
inline const Locale French{"fr"};
inline const Locale Italian{"it"};
inline const Locale Spanish{"es"};
inline const Locale Czech{"cs"};
inline const Locale Polish{"pl"};
inline const Locale Portuguese{"pt"};
inline const Locale Swedish{"sv"};
// The script subtag is what tells this locale from the next, since the language part "zh" is the
// same in both.
inline const Locale ChineseSimplified{"zh-Hans"};
inline const Locale ChineseTraditional{"zh-Hant"};
inline const Locale Arabic{"ar"};

}  // namespace Corvel::Infrastructure::LocaleIdentifiers
