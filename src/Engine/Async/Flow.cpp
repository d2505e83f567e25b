/*
 * Ends a task in two steps: `End` records the outcome while the coroutine still runs, and `Resume`
 * announces it once the coroutine has returned and its frame is gone. `Abandon` leaves the
 * announcing to its caller.
 */
#include "Engine/Async/Flow.h"

#include "Engine/Async/Cancellation.h"
#include "Engine/Core/Unhandled.h"

namespace Engine {
Flow::Flow() = default;

Flow::~Flow() {
  if (coroutine_) coroutine_.destroy();
  if (error_ && !canceled_ && !errorObserved_) ReportUnhandled(error_);
}

void Flow::RethrowError() {
  errorObserved_ = true;
  if (error_) std::rethrow_exception(error_);
}

Subscription Flow::WhenDone(const std::function<void()>& handler) const {
  if (!done_) return finished_.Subscribe(handler);
  handler();
  return {};
}

Subscription Flow::Continue(Flow& waiter) const {
  return finished_.Subscribe([weak = waiter.weak_from_this()] {
    // The lock keeps the coroutine while it runs, even if it drops the last other handle to itself.
    if (const auto flow = weak.lock()) flow->Resume();
  });
}

void Flow::End(std::exception_ptr error) {
  done_ = true;
  canceled_ = error && IsA<OperationCanceled>(error);
  error_ = std::move(error);
}

void Flow::Announce() {
  // A handler may drop the last handle, and the flow must outlive the emission.
  const auto keptAlive = shared_from_this();
  finished_.Emit();
}

void Flow::Abandon() {
  if (done_) return;
  done_ = canceled_ = true;
  error_ = std::make_exception_ptr(OperationCanceled());
  // The promise's destructor clears `coroutine_`, so `~Flow` does not destroy the frame again.
  if (coroutine_) coroutine_.destroy();
}

void Flow::Resume() {
  coroutine_.resume();
  if (done_) Announce();
}

}  // namespace Engine
