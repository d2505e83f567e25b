#pragma once

#include <optional>
#include <vector>

#include "Engine/Async/TaskCompletionSource.h"
#include "Engine/Reactive/Command.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/Button.h"
#include "Game/Namespaces.h"

namespace Corvel::App {

struct DigitButton {
  Ref<Button> button;
  int digit = 0;
};

/// A keypad that collects a whole number, and checks it as soon as it has all its digits. A wrong one turns
/// red and stays until it is deleted.
class ParentGatePanelBase : public Component {
 public:
  Ref<Text> display;
  Ref<Button> deleteButton;
  Ref<Button> closeButton;
  std::vector<DigitButton> digitButtons;

  /// True after the right answer, false when the panel is closed.
  Task<bool> ChallengeUser();

 protected:
  virtual std::size_t MaximumNumberOfDigits() const = 0;
  virtual bool CheckAnswerIsCorrect(int answer) const = 0;

 private:
  using Answer = std::optional<int>;

  void Awake() final;
  Observable<bool> WhileWaitingAnd(std::function<bool(std::size_t numberOfDigits)> condition) const;
  void AddDigit(int digit);
  void DeleteDigit();
  Task<> AcceptAnswer();

  ReactiveProperty<Answer> answer_;
  ReactiveProperty<bool> waitingForUserInput_;
  std::optional<Command<int>> addDigitCommand_;
  std::optional<Command<>> deleteDigitCommand_;
  TaskCompletionSource<bool> completionSource_;
};

}  // namespace Corvel::App
