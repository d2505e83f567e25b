/*
 * Holds activation back until `Start` has run, so that an enable or disable before it has no
 * effect.
 */
#include "Game/Infrastructure/Components/BaseComponent.h"

namespace Corvel::Infrastructure {

void BaseComponent::Start() {
  hasStarted_ = true;
  OnActivate();
}

void BaseComponent::OnEnable() {
  if (hasStarted_) OnActivate();
}

void BaseComponent::OnDisable() {
  if (hasStarted_) OnDeactivate();
}

}  // namespace Corvel::Infrastructure
