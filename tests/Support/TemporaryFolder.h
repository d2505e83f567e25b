#pragma once

#include <fstream>
#include <string>

#include "playtest/TemporaryFolder.h"

/// A temporary folder whose files a test writes and reads.
struct TemporaryFolder : Playtest::TemporaryFolder {
  void Write(const std::string& name, const std::string& text) const { std::ofstream(path / name) << text; }

  std::string Read(const std::string& name) const {
    std::ifstream file(path / name);
    return {std::istreambuf_iterator<char>(file), {}};
  }
};
