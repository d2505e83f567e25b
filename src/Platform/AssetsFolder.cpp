#include "Platform/AssetsFolder.h"

#include <filesystem>
#include <memory>

#include <SDL.h>

namespace Platform {

std::string AssetsFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  const std::filesystem::path program = base ? base.get() : ".";
  const std::filesystem::path installed = (program / "../share/times-trail").lexically_normal();
  return std::filesystem::exists(installed) ? installed : program / "assets";
}

}  // namespace Platform
