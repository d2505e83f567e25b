/*
 * Lets an address through to SDL only if it begins with a listed scheme, and logs a refusal or a
 * failure instead of throwing.
 */
#include "Platform/System/SystemUrlOpener.h"

#include <algorithm>

#include <SDL.h>

#include "Engine/Core/Log.h"

namespace Platform {
namespace {

constexpr std::string_view Schemes[] = {"https://", "http://", "mailto:"};

}  // namespace

void SystemUrlOpener::Open(const std::string& url) {
  if (std::ranges::none_of(Schemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
    Engine::Log::Error("[UrlOpener]: \"{}\" is not a web or mail address.", url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Engine::Log::Error("[UrlOpener]: cannot open \"{}\": {}", url, SDL_GetError());
  }
}

}  // namespace Platform
