#pragma once

#include <memory>
#include <tuple>
#include <type_traits>

#include "Engine/Reactive/Listeners.h"
#include "Engine/Reactive/Observable.h"

namespace Engine {

/// A subject: tells its subscribers, in order, each time it is emitted. A handler may subscribe, unsubscribe,
/// emit or destroy the event. One that throws is reported, and the others still hear.
template <class... Args>
class Event final {
 public:
  using Stream = Observable<std::remove_cvref_t<Args>...>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Subscription Subscribe(Stream::Handler handler) const { return Add(*listeners_, std::move(handler)); }

  Stream Observe() const {
    return Stream([listeners = listeners_](auto handler) { return Add(*listeners, std::move(handler)); });
  }

  void Emit(Args... args) const {
    const auto keptAlive = listeners_;
    const Payload payload(args...);
    keptAlive->Notify(&payload);
  }

 private:
  using Payload = std::tuple<const std::remove_cvref_t<Args>&...>;

  static Subscription Add(Listeners& listeners, Stream::Handler handler) {
    return listeners.Add([handler = std::move(handler)](const void* payload) {
      std::apply(handler, *static_cast<const Payload*>(payload));
    });
  }

  std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
};

}  // namespace Engine
