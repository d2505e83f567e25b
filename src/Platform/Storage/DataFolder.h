#pragma once

#include <filesystem>

namespace Platform {

/// Where the system keeps this user's files of the game.
std::filesystem::path DefaultDataFolder();

/// Makes the folder and keeps other copies of the game out of it. The system lifts the lock if the game dies.
class DataFolderLock final {
 public:
  /// Throws when another copy holds the folder.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int descriptor_;
};

}  // namespace Platform
