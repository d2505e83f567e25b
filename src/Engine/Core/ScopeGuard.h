#pragma once

#include <utility>

#include "Engine/Core/Unhandled.h"

namespace Engine {

/// Runs its clean-up however the scope is left, also when a suspended flow is freed. A failure is reported.
template <class CleanUp>
class [[nodiscard]] ScopeGuard final {
 public:
  explicit ScopeGuard(CleanUp cleanUp) : cleanUp_(std::move(cleanUp)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() { Guarded(cleanUp_); }

 private:
  CleanUp cleanUp_;
};

}  // namespace Engine
