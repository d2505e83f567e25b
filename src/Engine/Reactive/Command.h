#pragma once

#include <functional>

#include "Engine/Async/Task.h"
#include "Engine/Reactive/ReactiveProperty.h"

namespace Engine {

/// An action that can be executed only while a condition holds. `Button::Bind` ties one to a button.
template <class... Args>
class Command final {
 public:
  Command(const Observable<bool>& condition, std::function<void(Args...)> action)
      : action_(std::move(action)), following_(canExecute_.Follow(condition)) {}

  const ReactiveProperty<bool>& CanExecute() const { return canExecute_; }

  void Execute(Args... args) {
    if (canExecute_.Value()) action_(args...);
  }

 private:
  std::function<void(Args...)> action_;
  ReactiveProperty<bool> canExecute_;
  Subscription following_;
};

/// A command whose action takes time, and which cannot be executed again until that has ended. The action's
/// flow belongs to the command.
class AsyncCommand final : FlowOwner {
 public:
  explicit AsyncCommand(std::function<Task<>()> action);
  AsyncCommand(const Observable<bool>& condition, std::function<Task<>()> action);

  const ReactiveProperty<bool>& CanExecute() const { return canExecute_; }
  void Execute();

 private:
  std::function<Task<>()> action_;
  ReactiveProperty<bool> running_;
  ReactiveProperty<bool> canExecute_;
  Subscription following_;
  Subscription finishing_;
};

}  // namespace Engine
