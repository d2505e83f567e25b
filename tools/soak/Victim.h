#pragma once

#include <optional>

#include <sys/types.h>

#include "playtest/Options.h"
#include "soak/Earnings.h"

namespace Soak {

/// A process of its own that plays levels and shops until it is killed, and tells its earnings after every
/// frame. No game may be running in the process that makes one.
class Victim final {
 public:
  explicit Victim(const Playtest::Options& options);
  Victim(const Victim&) = delete;
  Victim& operator=(const Victim&) = delete;
  ~Victim();

  /// Waits for the next frame. Throws if the process has ended by itself.
  void AwaitFrame();
  /// The same, but it does not wait.
  void Listen();
  /// Sends SIGKILL, and answers the last earnings that were told, if any were.
  std::optional<Earnings> Kill();

 private:
  bool Hear();

  pid_t process_ = 0;
  int pipe_ = -1;
  std::optional<Earnings> told_;
};

}  // namespace Soak
