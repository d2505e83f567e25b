#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Async/TaskCompletionSource.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/TaskPanel/ProblemsDisplay.h"

namespace Corvel::Multiplication {

/// Brings the panel into view, if it is not yet.
using ShowPanelFunction = std::function<Task<>()>;

/// A way to answer problems. It holds the problem at hand and the answer that is awaited. An answer is true
/// when it was right.
class ProblemInputMethodComponent : public ReactiveBaseComponent {
 public:
  Ref<ProblemsDisplay> display;

  /// A new problem begins to be typed.
  Event<> problemPosed;

  Task<bool> ResolveTask(MultiplicationProblem problem, ShowPanelFunction showPanel);
  /// Another answer to the same problem.
  Task<bool> FixWrongAnswer();
  /// Ends the awaited answer as cancelled; if its problem is still being typed, once that is over.
  void Cancel();
  Task<> OnWrongAnswerEntered() { return display->OnWrongAnswerEntered(); }

  const MultiplicationProblem& Problem() const { return problem_.value(); }

 protected:
  const ReactiveProperty<bool>& WaitingForUserInput() const { return waitingForUserInput_; }
  void Answer(bool correct);

 private:
  /// Gets ready for a new problem, and answers what stands in the line in place of its answer.
  virtual std::string Prepare() = 0;
  virtual void PrepareRetry() {}

  Task<bool> AwaitAnswer();

  std::optional<MultiplicationProblem> problem_;
  TaskCompletionSource<bool> completionSource_;
  ReactiveProperty<bool> waitingForUserInput_;
};

}  // namespace Corvel::Multiplication
