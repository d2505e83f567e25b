/*
 * Builds the tag from the first entry of SDL's list, as language and country joined by a hyphen,
 * or the language alone.
 */
#include "Platform/System/SystemLanguage.h"

#include <memory>

#include <SDL.h>

namespace Platform {

std::string SystemLanguageTag() {
  // SDL allocates the list as one block, so a single SDL_free releases it, texts included, once
  // the result is built.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
  if (!first || first->language == nullptr) return "en";
  const std::string language = first->language;
  return first->country != nullptr ? language + "-" + first->country : language;
}

}  // namespace Platform
