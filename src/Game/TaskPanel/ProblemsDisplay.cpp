#include "Game/TaskPanel/ProblemsDisplay.h"

#include <fmt/core.h>

#include "Engine/Async/Waits.h"
#include "Engine/Motion/Tween.h"
#include "Game/Player/GameState.h"

namespace Corvel::Multiplication {
namespace {

constexpr float SecondsPerCharacter = 0.1F;

std::string QuestionOf(const MultiplicationProblem& problem) {
  // The non-joiners make each sign a piece of its own, and pieces are what runs from the right.
  const char* apart = GameState::UsesEastArabicNumbers() ? "\u200c" : "";
  return fmt::format("{0} {3}{1}{3} {2} {3}={3} ", problem.Multiplier1(), problem.OperationSign(),
                     problem.Multiplier2(), apart);
}

/// Whether typing stops for a moment before this byte of UTF-8. Running from the right, a number that came
/// digit by digit would be seen to jump, so it comes whole.
bool PausesBefore(char byte) {
  const bool continuesCharacter = (static_cast<unsigned char>(byte) & 0xc0U) == 0x80U;
  const bool isDigit = byte >= '0' && byte <= '9';
  return !continuesCharacter && !(isDigit && GameState::UsesEastArabicNumbers());
}

}  // namespace

void ProblemsDisplay::UpdateDisplay(const MultiplicationProblem& problem, const std::string& value) {
  Show(QuestionOf(problem), value, std::string::npos);
}

Task<> ProblemsDisplay::UpdateDisplayWithAnimation(MultiplicationProblem problem, std::string currentValue) {
  const std::string question = QuestionOf(problem);
  const std::string line = question + currentValue;
  audioSource->PlayOneShot(displayDigitAudioClip);
  for (std::size_t length = 1; length < line.size(); ++length) {
    if (!PausesBefore(line[length])) continue;
    Show(question, currentValue, length);
    co_await Delay(SecondsPerCharacter);
  }
  Show(question, currentValue, line.size());
  if (!GameState::UsesEastArabicNumbers()) co_await Delay(SecondsPerCharacter);
}

Task<> ProblemsDisplay::OnWrongAnswerEntered() {
  audioSource->PlayOneShot(wrongAnswerAudioClip);
  return Tween::Shake(display->Owner(), {28, 0}, 1);
}

void ProblemsDisplay::OnActivate() {
  display->rightToLeft = GameState::UsesEastArabicNumbers();
}

void ProblemsDisplay::OnDeactivate() {
  display->text.clear();
  ReactiveBaseComponent::OnDeactivate();
}

void ProblemsDisplay::Show(const std::string& question, const std::string& answer, std::size_t length) {
  display->text = (question + answer).substr(0, length);
  if (display->text.size() > question.size()) display->text.insert(question.size(), answerMarkup);
}

}  // namespace Corvel::Multiplication
