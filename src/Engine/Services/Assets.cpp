/*
 * Joins asset names to one folder and reads the files whole, as bytes or as parsed JSON.
 * `ReadJson` gets its text from `ReadBytes`, so a file that cannot be opened and malformed JSON
 * both surface as an `AssetError`.
 */
#include "Engine/Services/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Engine {

AssetError::AssetError(std::string_view name, std::string_view reason)
    : std::runtime_error(fmt::format("Cannot load the asset {}: {}", name, reason)) {}

bool Assets::Exists(std::string_view name) const {
  // With an error code, a failing file system query answers false instead of throwing.
  std::error_code unreadable;
  return std::filesystem::is_regular_file(PathOf(name), unreadable);
}

std::string Assets::ReadBytes(std::string_view name) const {
  const std::ifstream file(PathOf(name), std::ios::binary);
  if (!file) throw AssetError(name, "it is not in " + folder_);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

Json Assets::ReadJson(std::string_view name) const {
  try {
    return Json::parse(ReadBytes(name));
  } catch (const Json::exception& error) {
    throw AssetError(name, error.what());
  }
}

std::string Assets::PathOf(std::string_view name) const {
  return fmt::format("{}/{}", folder_, name);
}

}  // namespace Engine
