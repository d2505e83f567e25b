/*
 * Ends objects in groups, finishing one step for the whole group before the next, so that last
 * hooks can still use the others while they are dying.
 */
#include "Engine/Scene/Object.h"

#include <vector>

#include "Engine/Core/Unhandled.h"

namespace Engine {

Object::Object() = default;

Object::~Object() {
  *life_ = Life::Gone;
}

CancellationToken Object::DestroyToken() const {
  if (!destruction_) {
    destruction_.emplace();
    // A token first asked for after death is cancelled from the start.
    if (!IsAlive()) destruction_->Cancel();
  }
  return destruction_->Token();
}

void Object::Retire(std::span<Object* const> objects) {
  for (Object* object : objects) *object->life_ = Life::Dying;
  for (Object* object : objects) Guarded([object] { object->OnRetire(); });
  for (Object* object : objects) {
    if (object->destruction_) object->destruction_->Cancel();
  }
  for (Object* object : objects) object->untilDestroyed.Clear();
  AbandonFlows(std::vector<FlowOwner*>(objects.begin(), objects.end()));
  for (Object* object : objects) *object->life_ = Life::Gone;
}

}  // namespace Engine
