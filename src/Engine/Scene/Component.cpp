/*
 * Derives hook calls from the enabled flag and the owner's activity: a refresh compares the wanted
 * state with the last one and acts only on a change.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Unhandled.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (owner_ != nullptr) Refresh();
}

void Component::Refresh() {
  if (owner_->IsActive() && !std::exchange(awake_, true)) Guarded([this] { Awake(); });

  const bool shouldRun = enabled_ && owner_->IsActive();
  if (std::exchange(running_, shouldRun) == shouldRun) return;
  // Toggling before the start can queue the component twice; `started_` makes the second entry do
  // nothing.
  if (running_ && !started_) SceneManager::Instance().unstarted_.emplace_back(*this);
  Guarded([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::StartIfDue() {
  if (running_ && !std::exchange(started_, true)) Guarded([this] { Start(); });
}

}  // namespace Engine
