#pragma once

#include <exception>
#include <memory>

#include "Engine/Async/Task.h"

namespace Engine {

/// A task that is ended by hand. Only the first outcome counts, and those who await it resume inside that
/// call. Copies share the task.
template <class T = void>
class TaskCompletionSource final {
 public:
  Task<T> GetTask() const { return Task<T>(flow_); }

  void TrySetResult() const
    requires std::is_void_v<T>
  {
    TryEnd(nullptr);
  }

  template <class Result = T>
  void TrySetResult(Result&& result) const {
    if (!flow_->IsDone()) flow_->result = std::forward<Result>(result);
    TryEnd(nullptr);
  }

  void TrySetCanceled() const { TryEnd(std::make_exception_ptr(OperationCanceled())); }
  void TrySetException(std::exception_ptr error) const { TryEnd(std::move(error)); }

 private:
  void TryEnd(std::exception_ptr error) const {
    if (flow_->IsDone()) return;
    flow_->End(std::move(error));
    flow_->Announce();
  }

  std::shared_ptr<FlowWithResult<T>> flow_ = std::make_shared<FlowWithResult<T>>();
};

}  // namespace Engine
