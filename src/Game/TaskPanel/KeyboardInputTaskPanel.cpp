/*
 * Edits an optional number digit by digit and submits it as the answer. Key presses arrive through
 * commands bound on activation, edits go through `Write`, which stores the number and redraws the
 * line, and the stored number in turn decides which keys work.
 */
#include "Game/TaskPanel/KeyboardInputTaskPanel.h"

#include "Engine/Reactive/Operators.h"

namespace Corvel::Multiplication {
namespace {

std::string AsString(std::optional<int> answer) {
  return answer ? std::to_string(*answer) : "";
}

}  // namespace

void KeyboardInputTaskPanel::OnActivate() {
  subscriptions += deleteButton->Bind(deleteDigitCommand_);
  subscriptions += enterButton->Bind(acceptAnswerCommand_);
  for (const auto& key : digitButtons) {
    // A name that does not begin with a number makes `std::stoi` throw.
    subscriptions += key->Bind(addDigitCommand_, std::stoi(key->Owner().name));
  }
}

std::string KeyboardInputTaskPanel::Prepare() {
  answer_.SetValue(std::nullopt);
  return "";
}

Observable<bool> KeyboardInputTaskPanel::WaitingWith(bool (*acceptable)(int)) const {
  return CombineLatest(WaitingForUserInput().Observe(), answer_.Observe().Select(AsString),
                       [acceptable](bool waiting, const std::string& digits) {
                         return waiting && acceptable(static_cast<int>(digits.size()));
                       });
}

void KeyboardInputTaskPanel::DeleteDigitFromAnswer() {
  // Division drops the last digit: 42 leaves 4, and 4 leaves 0, which is stored as no answer.
  const int rest = answer_.Value().value_or(0) / 10;
  Write(rest != 0 ? std::optional(rest) : std::nullopt);
}

void KeyboardInputTaskPanel::AcceptAnswer() {
  Answer(answer_.Value() && Problem().IsCorrectAnswer(*answer_.Value()));
}

void KeyboardInputTaskPanel::Write(std::optional<int> answer) {
  answer_.SetValue(answer);
  display->UpdateDisplay(Problem(), AsString(answer));
}

}  // namespace Corvel::Multiplication
