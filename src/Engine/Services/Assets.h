#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Core/Json.h"

namespace Engine {

/// A shipped file is missing or malformed: the installation is broken. The message names the file.
class AssetError final : public std::runtime_error {
 public:
  AssetError(std::string_view name, std::string_view reason);
};

/// The files that ship with the game, reached as `Service<Assets>()` and named by their path in its folder.
class Assets final {
 public:
  explicit Assets(std::string folder) : folder_(std::move(folder)) {}

  bool Exists(std::string_view name) const;
  std::string ReadBytes(std::string_view name) const;
  Json ReadJson(std::string_view name) const;

 private:
  std::string PathOf(std::string_view name) const;

  std::string folder_;
};

}  // namespace Engine
