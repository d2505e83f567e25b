/*
 * Routes each problem to an input method and enables the back button while its answer is pending.
 * `ResolveTask` sets `current_`, which correcting, retrying and cancelling all use, so it has to
 * come before `OnWrongAnswerEntered` and `FixWrongAnswer`.
 */
#include "Game/TaskPanel/TaskPanel.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/ScopeGuard.h"
#include "Game/Infrastructure/States/State.h"
#include "Game/TaskPanel/MultiplicationErrorModal.h"

namespace Corvel::Multiplication {

Task<bool> TaskPanel::ResolveTask(MultiplicationProblem problem, ShowPanelFunction showFunction) {
  co_await NextFrame();
  current_ = InputMethodFor(problem.InputType());
  current_->Owner().Get<State>()->Set();
  co_await NextFrame();
  co_return co_await WithWayBack(current_->ResolveTask(problem, showFunction));
}

Task<bool> TaskPanel::WithWayBack(Task<bool> answer) const {
  backButton->interactable = true;
  // A guard also runs when the await ends by an exception, which a plain last statement would not.
  // It holds its own reference and tests it before use.
  const ScopeGuard nothingToCancel([button = backButton] {
    if (button) button->interactable = false;
  });
  co_return co_await answer;
}

Task<> TaskPanel::OnWrongAnswerEntered() {
  co_await current_->OnWrongAnswerEntered();
  co_await Delay(1.5F);
  co_await errorModal->ShowModal(current_->Problem());
}

void TaskPanel::OnActivate() {
  subscriptions += backButton->clicked.Subscribe([this] {
    // Empty until the first problem has been given out.
    if (current_) current_->Cancel();
  });
}

Ref<ProblemInputMethodComponent> TaskPanel::InputMethodFor(InputType inputType) const {
  if (inputType != InputType::Input) return choiceInput;
  return KeyBoardTaskPanel();
}

Ref<KeyboardInputTaskPanel> TaskPanel::KeyBoardTaskPanel() const {
  return useNewKeyboardVariable->Value() ? newKeyboardInput : keyboardInput;
}

}  // namespace Corvel::Multiplication
