#pragma once

#include <list>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Reactive/Subscription.h"

namespace Engine {

class AnyTask;
class Flow;

/// Something that flows can belong to. A member coroutine of an owner never outlives it, so `this` is valid
/// after every `co_await`: what is still suspended when the owner goes is freed, and ends as cancelled.
class FlowOwner {
 public:
  FlowOwner();
  FlowOwner(const FlowOwner&) = delete;
  FlowOwner& operator=(const FlowOwner&) = delete;

  /// Lets a task run on without anyone awaiting it, for as long as this owner lasts.
  void Spawn(const AnyTask& task);

 protected:
  ~FlowOwner();

  /// Frees the suspended flows of all these owners first, and only then tells whoever else awaited them.
  static void AbandonFlows(std::span<FlowOwner* const> owners);

 private:
  friend class PromiseBase;

  void Adopt(Flow& member) const;
  void FreeFlows(std::vector<std::shared_ptr<Flow>>& abandoned);

  mutable std::vector<std::weak_ptr<Flow>> members_;
  std::list<Subscription> spawned_;
};

}  // namespace Engine
