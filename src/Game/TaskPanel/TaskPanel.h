#pragma once

#include "Game/Infrastructure/Variables/SettingsVariable.h"
#include "Game/TaskPanel/ChoiceSelectionTaskPanel.h"
#include "Game/TaskPanel/KeyboardInputTaskPanel.h"

namespace Corvel::Multiplication {

class MultiplicationErrorModal;

/// A level's answer area. It picks the way to answer each problem, corrects wrong answers, and lets the child
/// back out. The object of each input method carries a `State`.
class TaskPanel final : public ReactiveBaseComponent {
 public:
  Ref<Button> backButton;
  Ref<ChoiceSelectionTaskPanel> choiceInput;
  Ref<KeyboardInputTaskPanel> keyboardInput;
  Ref<KeyboardInputTaskPanel> newKeyboardInput;
  Ref<SettingsBoolVariable> useNewKeyboardVariable;
  Ref<MultiplicationErrorModal> errorModal;

  /// True for a right answer; cancelled by the back button.
  Task<bool> ResolveTask(MultiplicationProblem problem, ShowPanelFunction showFunction);
  Task<bool> FixWrongAnswer() { return WithWayBack(current_->FixWrongAnswer()); }
  /// Ends when the child has closed the correction.
  Task<> OnWrongAnswerEntered();
  /// A right answer holds nothing up.
  static Task<> OnCorrectAnswerEntered() { co_return; }
  /// The keypad that the stored switch chooses.
  Ref<KeyboardInputTaskPanel> KeyBoardTaskPanel() const;

 private:
  void OnActivate() override;

  /// The back button can be tapped only while there is an answer for it to cancel.
  Task<bool> WithWayBack(Task<bool> answer) const;
  Ref<ProblemInputMethodComponent> InputMethodFor(InputType inputType) const;

  Ref<ProblemInputMethodComponent> current_;
};

}  // namespace Corvel::Multiplication
