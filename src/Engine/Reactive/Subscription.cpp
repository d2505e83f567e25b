/*
 * Runs end callbacks at most once, by taking them out of their list before the first is called.
 */
#include "Engine/Reactive/Subscription.h"

#include <utility>

namespace Engine {

Subscription::Subscription() = default;

Subscription::Subscription(std::function<void()> end) {
  ends_.push_back(std::move(end));
}

Subscription::Subscription(Subscription&& other) noexcept : ends_(std::exchange(other.ends_, {})) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  // The new callbacks are in place before the old ones run; assigning a subscription to itself
  // finds nothing to run and keeps its callbacks.
  for (const auto& end : std::exchange(ends_, std::exchange(other.ends_, {}))) end();
  return *this;
}

Subscription::~Subscription() {
  Clear();
}

void Subscription::operator+=(Subscription other) {
  for (auto& end : std::exchange(other.ends_, {})) ends_.push_back(std::move(end));
}

void Subscription::Clear() {
  for (const auto& end : std::exchange(ends_, {})) end();
}

}  // namespace Engine
