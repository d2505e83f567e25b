#pragma once

#include <utility>

namespace Engine {

/// Runs its clean-up however the scope is left, also when a suspended flow is freed. It must not throw.
template <class CleanUp>
class [[nodiscard]] ScopeGuard final {
 public:
  explicit ScopeGuard(CleanUp cleanUp) : cleanUp_(std::move(cleanUp)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() { cleanUp_(); }

 private:
  CleanUp cleanUp_;
};

}  // namespace Engine
