#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Engine/Reactive/Subscription.h"

namespace Engine {

/// A stream of notifications that each carry `Args`, as a value that can be kept, passed on and reshaped.
/// Nothing happens until it is subscribed to. Operators on several streams are in `Operators.h`.
template <class... Args>
class Observable final {
 public:
  using Handler = std::function<void(const Args&...)>;

  /// A stream that never notifies.
  Observable() : subscribe_([](const Handler&) { return Subscription(); }) {}
  explicit Observable(std::function<Subscription(Handler)> subscribe) : subscribe_(std::move(subscribe)) {}

  Subscription Subscribe(Handler handler) const {
    // Operators copy their handlers freely, and one that remembers something must still have one memory.
    const auto shared = std::make_shared<Handler>(std::move(handler));
    return subscribe_([shared](const Args&... args) { (*shared)(args...); });
  }

  template <class Map, class Result = std::decay_t<std::invoke_result_t<Map, const Args&...>>>
  Observable<Result> Select(Map map) const {
    return Observable<Result>([source = *this, map](auto handler) {
      return source.Subscribe([map, handler](const Args&... args) { handler(std::invoke(map, args...)); });
    });
  }

  Observable Where(std::function<bool(const Args&...)> keep) const {
    return Observable([source = *this, keep](Handler handler) {
      return source.Subscribe([keep, handler](const Args&... args) {
        if (keep(args...)) handler(args...);
      });
    });
  }

 private:
  std::function<Subscription(Handler)> subscribe_;
};

}  // namespace Engine
