/*
 * Finds the user's folder through SDL, and holds an exclusive lock on a folder for as long as a
 * DataFolderLock lives. The lock goes with the open descriptor, so closing that releases it.
 */
#include "Platform/Storage/DataFolder.h"

#include <cstring>
#include <memory>

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "Engine/Core/Log.h"

namespace Platform {

std::filesystem::path DefaultDataFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "TimesTrail"), SDL_free);
  if (!path) throw std::runtime_error(fmt::format("There is no folder to save in: {}", SDL_GetError()));
  return path.get();
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code foundOutByOpening;
  std::filesystem::create_directories(folder, foundOutByOpening);
  // Locking the folder itself, not a file in it, also works on a full or read-only disk.
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened is only logged, and the game goes on without a lock. The
  // negative descriptor tells the destructor that there is nothing to close.
  if (descriptor_ < 0) {
    Engine::Log::Error("[DataFolder]: cannot open {}: {}", folder.string(), std::strerror(errno));
  } else if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws.
    close(descriptor_);
    throw std::runtime_error(
        fmt::format("Another copy of the game is already running in {}.", folder.string()));
  }
}

DataFolderLock::~DataFolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace Platform
