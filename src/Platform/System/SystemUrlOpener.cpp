#include "Platform/System/SystemUrlOpener.h"

#include <SDL.h>

#include "Engine/Core/Log.h"

namespace Platform {

void SystemUrlOpener::Open(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    Engine::Log::Error("[UrlOpener]: \"{}\" is neither a web nor a mail address.", url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Engine::Log::Error("[UrlOpener]: cannot open \"{}\": {}", url, SDL_GetError());
  }
}

}  // namespace Platform
