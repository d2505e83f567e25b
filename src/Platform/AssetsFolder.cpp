/*
 * Locates the shipped assets and their list, preferring the installed data folder whenever it
 * exists.
 */
#include "Platform/AssetsFolder.h"

#include <filesystem>
#include <memory>

#include <SDL.h>

namespace Platform {
namespace {

std::filesystem::path ProgramFolder() {
  // SDL allocates this string, so SDL_free has to release it. If SDL gives none, paths start at
  // the working directory.
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  return base ? base.get() : ".";
}

std::filesystem::path InstalledFolder() {
  return (ProgramFolder() / "../share/times-trail").lexically_normal();
}

}  // namespace

std::string AssetsFolder() {
  const std::filesystem::path installed = InstalledFolder();
  return std::filesystem::exists(installed) ? installed : ProgramFolder() / "assets";
}

std::string ShippedFilesList() {
  const std::filesystem::path installed = InstalledFolder();
  return (std::filesystem::exists(installed) ? installed : ProgramFolder()) / "shipped-files.txt";
}

}  // namespace Platform
