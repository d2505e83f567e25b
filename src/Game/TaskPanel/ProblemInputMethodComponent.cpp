/*
 * Runs one question at a time: `ResolveTask` and `FixWrongAnswer` each set up a fresh completion
 * source and wait on its task, which `Answer` or `Cancel` completes. The waiting flag, from which
 * derived classes can tell when to take input, is raised only while that task is open.
 */
#include "Game/TaskPanel/ProblemInputMethodComponent.h"

namespace Corvel::Multiplication {

Task<bool> ProblemInputMethodComponent::ResolveTask(MultiplicationProblem problem,
                                                    ShowPanelFunction showPanel) {
  completionSource_ = {};
  problem_ = problem;
  const std::string placeholder = Prepare();
  co_await showPanel();
  problemPosed.Emit();
  co_await display->UpdateDisplayWithAnimation(problem, placeholder);
  co_return co_await AwaitAnswer();
}

Task<bool> ProblemInputMethodComponent::FixWrongAnswer() {
  completionSource_ = {};
  PrepareRetry();
  return AwaitAnswer();
}

void ProblemInputMethodComponent::Cancel() {
  waitingForUserInput_.SetValue(false);
  completionSource_.TrySetCanceled();
}

void ProblemInputMethodComponent::Answer(bool correct) {
  // First, because whoever awaits the answer resumes inside the next call and may ask again.
  waitingForUserInput_.SetValue(false);
  completionSource_.TrySetResult(correct);
}

Task<bool> ProblemInputMethodComponent::AwaitAnswer() {
  Task<bool> answer = completionSource_.GetTask();
  // A `Cancel` during the typing has already completed the task, so the flag stays false here.
  waitingForUserInput_.SetValue(!answer.IsDone());
  return answer;
}

}  // namespace Corvel::Multiplication
