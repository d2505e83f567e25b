/*
 * Offers the problem's generated options on buttons and judges the one that is pressed. Prepare
 * fills the buttons for a problem, and OnChoiceSelected marks a wrong choice and hands the verdict
 * to Answer.
 */
#include "Game/TaskPanel/ChoiceSelectionTaskPanel.h"

#include "Game/Player/GameState.h"
#include "Game/Problems/ChoiceOptionsGenerators.h"

namespace Corvel::Multiplication {

void ChoiceSelectionTaskPanel::OnActivate() {
  for (const auto& option : optionButtons) {
    subscriptions += option->button->clicked.Subscribe([this, option] { OnChoiceSelected(option); });
    subscriptions += option->waitingForUserInput.Follow(WaitingForUserInput().Observe());
  }
}

std::string ChoiceSelectionTaskPanel::Prepare() {
  const std::vector<int> options = GetOptionsGeneratorFor(Problem()).Generate(Problem());
  for (std::size_t i = 0; i < options.size(); ++i) {
    // Clears the mark left by the previous problem. The generator must not give more options than
    // there are buttons, or at() throws.
    optionButtons.at(i)->wrongAnswerSelected.SetValue(false);
    optionButtons.at(i)->SetValue(options[i]);
  }
  return GameState::UsesEastArabicNumbers() ? "؟" : "?";
}

void ChoiceSelectionTaskPanel::OnChoiceSelected(OptionButton& option) {
  const bool correct = Problem().IsCorrectAnswer(option.Value());
  // Set before Answer, so that whatever the answer sets off finds the mark in place.
  option.wrongAnswerSelected.SetValue(!correct);
  Answer(correct);
}

}  // namespace Corvel::Multiplication
