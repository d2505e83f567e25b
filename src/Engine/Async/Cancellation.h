#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "Engine/Reactive/Subscription.h"

namespace Engine {

/// What awaiting a cancelled task throws. A flow that ends with it has not failed, and is not reported.
class OperationCanceled final : public std::exception {
 public:
  const char* what() const noexcept override { return "The operation was canceled."; }
};

/// Tells a wait that it is no longer wanted. A default token is never cancelled.
class CancellationToken final {
 public:
  bool IsCancellationRequested() const;
  /// Calls `handler` on cancellation; at once when that has already happened.
  Subscription Register(const std::function<void()>& handler) const;

 private:
  friend class CancellationSource;
  struct State;

  std::shared_ptr<State> state_;
};

class CancellationSource final {
 public:
  CancellationSource();

  const CancellationToken& Token() const { return token_; }
  void Cancel() const;

 private:
  CancellationToken token_;
};

}  // namespace Engine
