#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

/// While it exists, a signal that kills the process first writes the stack trace to a file. A dying process
/// can safely do no more than that. There is one at a time.
class FatalSignalTrap final {
 public:
  struct Crash {
    std::string signal;
    /// One frame a line, with offsets that `addr2line` turns into source lines.
    std::string stackTrace;
  };

  explicit FatalSignalTrap(const std::filesystem::path& traceFile);
  FatalSignalTrap(const FatalSignalTrap&) = delete;
  FatalSignalTrap& operator=(const FatalSignalTrap&) = delete;
  ~FatalSignalTrap();

  /// Reads and deletes the file that an earlier run left, if there is one.
  static std::optional<Crash> TakeCrash(const std::filesystem::path& traceFile);
};

}  // namespace Platform
