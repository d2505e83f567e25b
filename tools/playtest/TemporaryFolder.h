#pragma once

#include <filesystem>

#include "Engine/Core/Guid.h"

namespace Playtest {

/// A new, empty folder that is removed with all that is in it.
struct TemporaryFolder {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("times-trail-" + Engine::NewGuid());

  TemporaryFolder() { std::filesystem::create_directory(path); }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code leftBehind;
    std::filesystem::remove_all(path, leftBehind);
  }
};

}  // namespace Playtest
