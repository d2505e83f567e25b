#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <type_traits>

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Flow.h"
#include "Engine/Async/FlowOwner.h"

namespace Engine {

template <class T>
struct FlowWithResult : Flow {
  std::optional<T> result;
};

template <>
struct FlowWithResult<void> : Flow {};

template <class T>
class Promise;

/// A handle to a task whose result is of no interest.
class AnyTask {
 public:
  bool IsDone() const { return flow_->IsDone(); }
  bool IsCanceled() const { return flow_->IsCanceled(); }
  /// Throws the error or cancellation with which the task ended, if any.
  void RethrowError() const { flow_->RethrowError(); }
  /// Calls `handler` when the task ends in any way; at once when it already has.
  Subscription WhenDone(const std::function<void()>& handler) const { return flow_->WhenDone(handler); }

 protected:
  explicit AnyTask(std::shared_ptr<Flow> flow) : flow_(std::move(flow)) {}

  std::shared_ptr<Flow> flow_;
};

/// Work that goes on over several frames. A coroutine that returns one runs at once, up to its first wait.
/// It goes on only while a handle to it exists: await it, keep it, or give it to an owner's `Spawn`. Copies
/// share the task, and any number of flows may await it.
///
/// Coroutines take their parameters by value and are never capturing lambdas.
template <class T = void>
class [[nodiscard]] Task final : public AnyTask {
 public:
  using promise_type = Promise<T>;

  explicit Task(std::shared_ptr<FlowWithResult<T>> flow) : AnyTask(std::move(flow)) {}

  /// The result of a task that is done, or its error thrown.
  T Result() const {
    RethrowError();
    if constexpr (!std::is_void_v<T>) return static_cast<FlowWithResult<T>&>(*flow_).result.value();
  }

  struct Awaiter {
    Task task;
    Subscription continuation;

    bool await_ready() const { return task.IsDone(); }
    template <class Waiter>
    void await_suspend(std::coroutine_handle<Waiter> waiter) {
      continuation = task.flow_->Continue(waiter.promise().GetFlow());
    }
    T await_resume() const { return task.Result(); }
  };

  Awaiter operator co_await() const { return {*this}; }
};

class PromiseBase {
 public:
  PromiseBase() = default;

  /// A coroutine's promise is given its arguments, and for a member function the object comes first.
  template <class First, class... Rest>
  explicit PromiseBase(First& first, Rest&... /*others*/) {
    if constexpr (std::is_convertible_v<First*, const FlowOwner*>) owner_ = &first;
  }

  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;
  ~PromiseBase() { flow_->SetCoroutine(nullptr); }

  Flow& GetFlow() const { return *flow_; }

  static std::suspend_never initial_suspend() noexcept { return {}; }
  static std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() const { flow_->End(std::current_exception()); }

 protected:
  template <class T>
  Task<T> Begin(std::coroutine_handle<> coroutine) {
    auto flow = std::make_shared<FlowWithResult<T>>();
    flow_ = flow.get();
    flow_->SetCoroutine(coroutine);
    if (owner_ != nullptr) owner_->Adopt(*flow_);
    return Task<T>(std::move(flow));
  }

 private:
  const FlowOwner* owner_ = nullptr;
  Flow* flow_ = nullptr;
};

template <class T>
class Promise final : public PromiseBase {
 public:
  using PromiseBase::PromiseBase;

  Task<T> get_return_object() { return Begin<T>(std::coroutine_handle<Promise>::from_promise(*this)); }

  void return_value(T result) const {
    static_cast<FlowWithResult<T>&>(GetFlow()).result = std::move(result);
    GetFlow().End();
  }
};

template <>
class Promise<void> final : public PromiseBase {
 public:
  using PromiseBase::PromiseBase;

  Task<> get_return_object() { return Begin<void>(std::coroutine_handle<Promise>::from_promise(*this)); }
  void return_void() const { GetFlow().End(); }
};

}  // namespace Engine
