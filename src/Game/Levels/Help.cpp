/*
 * Moves a help hint from due to reviewed through a shared state, and shows it only while due. A
 * stage makes it due, the pointers display it, and a touch or click marks it reviewed.
 */
#include "Game/Levels/Help.h"

#include "Engine/Async/Waits.h"
#include "Engine/Reactive/Operators.h"

namespace Corvel::Multiplication {

using enum HelpActionStatus;

Task<IStageRunResult> EnableHelpForUIActionStage::Run() {
  // Only the initial state advances, so help already reviewed does not return.
  if (state->Value() == Initial) state->SetValue(ShouldBeShown);
  co_return StageCompleted();
}

void LevelActionHelpPointer::OnActivate() {
  const auto isActive = CombineLatest(state->Observe(), isVisible->Observe(), [](auto status, bool visible) {
    return status == ShouldBeShown && visible;
  });
  // Repeated equal results are dropped, so they do not restart a delay in progress.
  subscriptions += DistinctUntilChanged(isActive).Subscribe([this](bool active) {
    UpdateState(false);
    showing_ = active ? std::optional(ShowAfterDelay()) : std::nullopt;
  });
  // This also hides the hand, since the changed state makes the combination above false.
  subscriptions += touchableObject->pointerDown.Subscribe([this](Vec2) { state->SetValue(ReviewedByUser); });
}

void LevelActionHelpPointer::OnDeactivate() {
  ReactiveBaseComponent::OnDeactivate();
  showing_.reset();
}

Task<> LevelActionHelpPointer::ShowAfterDelay() {
  co_await Delay(delayInSeconds);
  UpdateState(true);
}

void LevelActionHelpPointer::UpdateState(bool isShown) const {
  handPointer->SetActive(isShown);
  idleTimeline->Owner().SetActive(isShown);
}

void UIHelpPointer::OnActivate() {
  // Read once per activation; later state changes leave the content as it is until the next one.
  const bool isDue = state->Value() == ShouldBeShown;
  helpContent->SetActive(isDue);
  if (isDue && updateStateOnClick) {
    subscriptions += button->clicked.Subscribe([this] { state->SetValue(ReviewedByUser); });
  }
}

}  // namespace Corvel::Multiplication
