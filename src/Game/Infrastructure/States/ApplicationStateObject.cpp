/*
 * Compares each application state with the list and starts a show or hide transition only when the
 * visibility must change, interrupting the running one first.
 */
#include "Game/Infrastructure/States/ApplicationStateObject.h"

#include <algorithm>

#include "Game/Infrastructure/TimelinePlaybackExtensions.h"

namespace Corvel::Infrastructure {

void ApplicationStateObject::Start() {
  untilDestroyed += applicationState->Subscribe([this](const auto& state) { Follow(state); });
  // Set after subscribing, so that a state delivered during the subscription is applied without
  // timelines.
  updateWithAnimation_ = true;
}

void ApplicationStateObject::Follow(const Ref<ApplicationState>& state) {
  const bool wanted = std::ranges::count(enabledForStates, state) > 0;
  if (!updateWithAnimation_) return Owner().SetActive(wanted);
  // An object on its way out counts as hidden, or a quick return to its state would leave it missing.
  if (wanted == (Owner().ActiveSelf() && !hiding_)) return;
  Interrupt();
  transition_ = wanted ? Show() : Hide();
}

void ApplicationStateObject::Interrupt() {
  // The task goes first, or stopping a timeline could wake it and start the next one in the
  // sequence.
  transition_.reset();
  for (const auto& timeline : std::exchange(hiding_, false) ? hideTimelines : showTimelines) {
    if (timeline) timeline->Stop();
  }
}

Task<> ApplicationStateObject::Show() {
  Owner().SetActive(true);
  co_await PlaySequentiallyAsync(showTimelines);
}

Task<> ApplicationStateObject::Hide() {
  hiding_ = true;
  co_await PlaySequentiallyAsync(hideTimelines);
  hiding_ = false;
  Owner().SetActive(false);
}

}  // namespace Corvel::Infrastructure
