/*
 * Spawned tasks live through their handlers' copies, members are only watched weakly, and both end
 * with the owner. Abandoning goes in rounds, each freeing the flows of all the owners before
 * announcing any.
 */
#include "Engine/Async/FlowOwner.h"

#include <algorithm>

#include "Engine/Async/Task.h"

namespace Engine {

FlowOwner::FlowOwner() = default;

FlowOwner::~FlowOwner() {
  FlowOwner* self = this;
  AbandonFlows({&self, 1});
}

void FlowOwner::Spawn(const AnyTask& task) {
  if (task.IsDone()) return;
  // The entry comes first, so that the handler can hold the iterator with which it erases itself.
  const auto entry = spawned_.emplace(spawned_.end());
  // The handler's copy of the task is what keeps it running.
  *entry = task.WhenDone([this, entry, task] { spawned_.erase(entry); });
}

void FlowOwner::AbandonFlows(std::span<FlowOwner* const> owners) {
  const auto hasFlows = [](FlowOwner* owner) { return !owner->members_.empty() || !owner->spawned_.empty(); };
  // Those who hear of a cancellation may start further flows on these owners.
  while (std::ranges::any_of(owners, hasFlows)) {
    // Keeps the freed flows alive until they are announced, even if no other handle is left.
    std::vector<std::shared_ptr<Flow>> abandoned;
    for (FlowOwner* owner : owners) owner->FreeFlows(abandoned);
    for (const auto& flow : abandoned) flow->Announce();
  }
}

void FlowOwner::Adopt(Flow& member) const {
  std::erase_if(members_, [](const auto& flow) { return flow.expired(); });
  members_.push_back(member.weak_from_this());
}

void FlowOwner::FreeFlows(std::vector<std::shared_ptr<Flow>>& abandoned) {
  for (const auto& member : std::exchange(members_, {})) {
    auto flow = member.lock();
    if (!flow || flow->IsDone()) continue;
    flow->Abandon();
    abandoned.push_back(std::move(flow));
  }
  while (!spawned_.empty()) {
    // Moved out first, so that whatever its end sets off finds the list already without it.
    const Subscription last = std::move(spawned_.back());
    spawned_.pop_back();
  }
}

}  // namespace Engine
