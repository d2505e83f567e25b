#include "Engine/Reactive/Listeners.h"

#include "Engine/Core/Unhandled.h"

namespace Engine {

struct Listeners::Listener {
  Handler handler;
  bool ended = false;
};

Subscription Listeners::Add(Handler handler) {
  if (listeners_.size() == listeners_.capacity()) DropEnded();
  auto listener = std::make_shared<Listener>(std::move(handler));
  listeners_.push_back(listener);
  return Subscription([listener] { listener->ended = true; });
}

void Listeners::Notify(const void* payload) {
  ++depth_;
  // By index and up to the present count: a handler may subscribe, and newcomers hear only what comes later.
  for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
    const auto listener = listeners_[i].lock();
    if (listener && !listener->ended) Guarded([&] { listener->handler(payload); });
  }
  --depth_;
  DropEnded();
}

void Listeners::DropEnded() {
  if (depth_ == 0) std::erase_if(listeners_, [](const auto& listener) { return listener.expired(); });
}

}  // namespace Engine
