#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "Engine/Core/ScopeGuard.h"

namespace Platform {

/// Makes a call with standard error shut. Drivers that find no device print many lines there, which would
/// bury the one in which the game says what is wrong.
template <class Call>
auto Quietly(Call call) {
  const int original = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
  const Engine::ScopeGuard restore([original] {
    dup2(original, STDERR_FILENO);
    close(original);
  });
  return call();
}

}  // namespace Platform
