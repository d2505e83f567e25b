#pragma once

#include <filesystem>

#include "Engine/Services/ISettingsStorage.h"

namespace Platform {

/// The stored settings as one table of a SQLite file. The file is open only during a call, so a failure
/// leaves nothing behind that could spoil the next try.
class SqliteSettingsStorage final : public Engine::ISettingsStorage {
 public:
  explicit SqliteSettingsStorage(std::filesystem::path file) : file_(std::move(file)) {}

  /// A file that cannot be read is moved aside, where it can still be rescued, and the settings start empty.
  std::map<std::string, std::string> Load() override;
  void Commit(const Changes& changes) override;

 private:
  void MoveAside() const;

  std::filesystem::path file_;
};

}  // namespace Platform
