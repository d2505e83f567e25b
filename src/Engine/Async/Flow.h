#pragma once

#include <coroutine>
#include <exception>
#include <memory>

#include "Engine/Reactive/Event.h"

namespace Engine {

/// What the handles of one task share, whatever its result type: how it ended, who waits for it, and the
/// coroutine behind it, if any. An error that nobody looked at is reported when the last handle goes.
class Flow : public std::enable_shared_from_this<Flow> {
 public:
  Flow();
  Flow(const Flow&) = delete;
  Flow& operator=(const Flow&) = delete;
  ~Flow();

  bool IsDone() const { return done_; }
  bool IsCanceled() const { return canceled_; }
  void RethrowError();

  /// Calls `handler` when the flow ends; at once when it already has.
  Subscription WhenDone(const std::function<void()>& handler) const;
  /// Resumes `waiter` when this flow ends.
  Subscription Continue(Flow& waiter) const;

  void SetCoroutine(std::coroutine_handle<> coroutine) { coroutine_ = coroutine; }
  /// Records the outcome. Those who wait hear of it through `Announce`.
  void End(std::exception_ptr error = nullptr);
  void Announce();
  /// Frees a suspended coroutine, which then counts as cancelled.
  void Abandon();

 private:
  void Resume();

  std::coroutine_handle<> coroutine_;
  std::exception_ptr error_;
  Event<> finished_;
  bool done_ = false;
  bool canceled_ = false;
  bool errorObserved_ = false;
};

}  // namespace Engine
