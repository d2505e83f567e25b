/*
 * Keeps the running application's slots, found by key and owned in the order they were made.
 */
#include "Engine/Core/Slots.h"

#include <stdexcept>

namespace Engine {
namespace {

Slots* current = nullptr;

}  // namespace

Slots::Slots() {
  if (current != nullptr) throw std::logic_error("Only one application can run at a time.");
  current = this;
}

Slots::~Slots() {
  while (!inOrderMade_.empty()) {
    // The value leaves the list before it is destroyed, so its destructor can still use older
    // slots, and a slot it makes is freed by this loop too.
    auto [key, value] = std::move(inOrderMade_.back());
    inOrderMade_.pop_back();
    value.reset();
    byKey_[key] = nullptr;
  }
  current = nullptr;
}

Slots& Slots::Current() {
  if (current == nullptr) throw std::logic_error("No application is running.");
  return *current;
}

std::size_t Slots::NewKey() {
  static std::size_t next = 0;
  return next++;
}

void* Slots::Keep(std::size_t key, std::shared_ptr<void> value) {
  // Keys are shared by all applications of the process, so there may be gaps, which stay null.
  if (key >= byKey_.size()) byKey_.resize(key + 1);
  byKey_[key] = value.get();
  inOrderMade_.emplace_back(key, std::move(value));
  return byKey_[key];
}

}  // namespace Engine
