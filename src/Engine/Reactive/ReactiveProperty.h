#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Reactive/Event.h"

namespace Engine {

/// A value that can be followed: a subscriber gets the current value at once and then every change. Setting
/// an equal value notifies nobody. Hand out a `const` reference to let others read and follow but not set it.
template <class T>
class ReactiveProperty final {
 public:
  explicit ReactiveProperty(T initial = T()) : state_(std::make_shared<State>(std::move(initial))) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& Value() const { return state_->value; }

  void SetValue(T value) {
    if (value == state_->value) return;
    state_->value = std::move(value);
    ++state_->version;
    state_->changed.Emit();
  }

  /// Takes every value of `source` for as long as the subscription is kept.
  Subscription Follow(const Observable<T>& source) {
    return source.Subscribe([this](const T& value) { SetValue(value); });
  }

  Subscription Subscribe(Observable<T>::Handler handler) const {
    return Observe().Subscribe(std::move(handler));
  }

  Observable<T> Observe() const {
    return Observable<T>([state = state_](auto handler) { return Join(state, std::move(handler)); });
  }

 private:
  struct State {
    T value;
    std::uint64_t version = 0;
    Event<> changed;
  };

  static Subscription Join(const std::shared_ptr<State>& state, Observable<T>::Handler handler) {
    // When a handler sets the value again, the handlers after it must not then be given the older one.
    Subscription subscription = state->changed.Subscribe([state, handler, seen = state->version]() mutable {
      if (std::exchange(seen, state->version) != state->version) handler(T(state->value));
    });
    handler(T(state->value));
    return subscription;
  }

  std::shared_ptr<State> state_;
};

}  // namespace Engine
