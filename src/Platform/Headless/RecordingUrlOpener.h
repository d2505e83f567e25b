#pragma once

#include <vector>

#include "Engine/Services/IUrlOpener.h"

namespace Platform {

/// Notes each address and opens none.
struct RecordingUrlOpener final : Engine::IUrlOpener {
  std::vector<std::string> urls;

  void Open(const std::string& url) override { urls.push_back(url); }
};

}  // namespace Platform
