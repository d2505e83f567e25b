/*
 * Runs a keypad challenge from the first digit to the verdict. A challenge clears the answer and
 * opens input; two commands then edit the shared answer, and each change redraws the display and
 * decides which keys work. The digit that fills the answer starts the check, whose success, like
 * the close button, completes the task that the caller awaits.
 */
#include "Game/App/Gate/ParentGatePanelBase.h"

#include <fmt/core.h>

#include "Engine/Async/Waits.h"
#include "Engine/Reactive/Operators.h"

namespace Corvel::App {
namespace {

constexpr Color White = Color::Hex(0xffffff);
constexpr Color Red = Color::Hex(0xff0000);
constexpr float SecondsToSeeTheRightAnswer = 0.5F;

std::string DigitsOf(std::optional<int> answer) {
  return answer ? std::to_string(*answer) : "";
}

}  // namespace

Task<bool> ParentGatePanelBase::ChallengeUser() {
  // A challenge still pending is cancelled, so that its caller does not wait for ever on a
  // replaced source.
  std::exchange(completionSource_, {}).TrySetCanceled();
  display->color = White;
  answer_.SetValue({});
  waitingForUserInput_.SetValue(true);
  co_return co_await completionSource_.GetTask();
}

void ParentGatePanelBase::Awake() {
  addDigitCommand_.emplace(WhileWaitingAnd([this](auto digits) { return digits < MaximumNumberOfDigits(); }),
                           [this](int digit) { AddDigit(digit); });
  deleteDigitCommand_.emplace(WhileWaitingAnd([](auto digits) { return digits > 0; }),
                              [this] { DeleteDigit(); });

  for (const auto& [button, digit] : digitButtons) untilDestroyed += button->Bind(*addDigitCommand_, digit);
  untilDestroyed += deleteButton->Bind(*deleteDigitCommand_);
  untilDestroyed += closeButton->clicked.Subscribe([this] { completionSource_.TrySetResult(false); });
  untilDestroyed += answer_.Subscribe([this](Answer answer) {
    // Dashes stand for the missing digits: 19 out of four digits shows as "19--".
    display->text = fmt::format("{:-<{}}", DigitsOf(answer), MaximumNumberOfDigits());
  });
}

Observable<bool> ParentGatePanelBase::WhileWaitingAnd(std::function<bool(std::size_t)> condition) const {
  return CombineLatest(
      waitingForUserInput_.Observe(), answer_.Observe(),
      [condition](bool waiting, Answer answer) { return waiting && condition(DigitsOf(answer).size()); });
}

void ParentGatePanelBase::AddDigit(int digit) {
  answer_.SetValue(answer_.Value().value_or(0) * 10 + digit);
  // The count is taken from the number, so a leading zero adds nothing: 0 and then 5 is one digit.
  if (DigitsOf(answer_.Value()).size() == MaximumNumberOfDigits()) Spawn(AcceptAnswer());
}

void ParentGatePanelBase::DeleteDigit() {
  display->color = White;
  const int rest = answer_.Value().value_or(0) / 10;
  answer_.SetValue(rest == 0 ? Answer() : rest);
}

Task<> ParentGatePanelBase::AcceptAnswer() {
  if (!CheckAnswerIsCorrect(answer_.Value().value())) {
    display->color = Red;
    co_return;
  }
  // The copy ties the delayed result to the challenge that was answered, even if a new one
  // replaces the source meanwhile.
  const auto answeredChallenge = completionSource_;
  waitingForUserInput_.SetValue(false);
  co_await Delay(SecondsToSeeTheRightAnswer);
  answeredChallenge.TrySetResult(true);
}

}  // namespace Corvel::App
