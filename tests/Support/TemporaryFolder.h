#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Core/Guid.h"

/// A new, empty folder that is removed with all that is in it.
struct TemporaryFolder {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("times-trail-" + Engine::NewGuid());

  TemporaryFolder() { std::filesystem::create_directory(path); }
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { std::filesystem::remove_all(path); }

  void Write(const std::string& name, const std::string& text) const { std::ofstream(path / name) << text; }

  std::string Read(const std::string& name) const {
    std::ifstream file(path / name);
    return {std::istreambuf_iterator<char>(file), {}};
  }
};
