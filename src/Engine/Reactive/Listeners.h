#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Reactive/Subscription.h"

namespace Engine {

/// The bookkeeping behind every `Event`, whatever it carries.
class Listeners final {
 public:
  using Handler = std::function<void(const void* payload)>;

  Subscription Add(Handler handler);
  void Notify(const void* payload);

 private:
  struct Listener;

  void DropEnded();

  std::vector<std::weak_ptr<Listener>> listeners_;
  int depth_ = 0;
};

}  // namespace Engine
