#pragma once

#include <optional>
#include <vector>

#include "Engine/Reactive/Command.h"
#include "Engine/Ui/Button.h"
#include "Game/TaskPanel/ProblemInputMethodComponent.h"

namespace Corvel::Multiplication {

/// Answering on a keypad. What is typed shows in the problem line; entering nothing is a wrong answer.
class KeyboardInputTaskPanel final : public ProblemInputMethodComponent {
 public:
  static constexpr int MaximumNumberOfDigits = 3;

  /// Each key's object is named by its digit.
  std::vector<Ref<Button>> digitButtons;
  Ref<Button> deleteButton;
  Ref<Button> enterButton;

  /// A right answer holds nothing up.
  static Task<> OnCorrectAnswerEntered() { co_return; }

 private:
  void OnActivate() override;
  std::string Prepare() override;
  void PrepareRetry() override { Write(std::nullopt); }

  /// True while an answer is awaited and the number of digits typed is `acceptable`.
  Observable<bool> WaitingWith(bool (*acceptable)(int numberOfDigits)) const;
  void AddDigitToAnswer(int digit) { Write(answer_.Value().value_or(0) * 10 + digit); }
  void DeleteDigitFromAnswer();
  void AcceptAnswer();
  void Write(std::optional<int> answer);

  ReactiveProperty<std::optional<int>> answer_;
  Command<int> addDigitCommand_{WaitingWith([](int digits) { return digits < MaximumNumberOfDigits; }),
                                [this](int digit) { AddDigitToAnswer(digit); }};
  Command<> deleteDigitCommand_{WaitingWith([](int digits) { return digits > 0; }),
                                [this] { DeleteDigitFromAnswer(); }};
  Command<> acceptAnswerCommand_{WaitingForUserInput().Observe(), [this] { AcceptAnswer(); }};
};

}  // namespace Corvel::Multiplication
