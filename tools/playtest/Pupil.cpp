/*
 * Plays as someone who does the sums: reads the two factors off the screen, works out the answer
 * and gives it, rightly or wrongly, by option or by keys. Waiting and tapping come from Player.
 * SolveAction counts the events noted so far, so the driver's happenings must not be cleared while
 * it runs.
 */
#include "playtest/Pupil.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace Playtest {

std::vector<int> NumbersIn(const std::string& text) {
  const auto units = icu::UnicodeString::fromUTF8(text);
  std::vector<int> numbers;
  for (int i = 0; i < units.length(); ++i) {
    if (!u_isdigit(units[i])) continue;
    // The first digit of a run opens a new number, which the next line builds up: "7 x 12" gives
    // 7, then 1 and 1 * 10 + 2 = 12. ICU knows the digits of other scripts, so East Arabic ones
    // are read too.
    if (i == 0 || !u_isdigit(units[i - 1])) numbers.push_back(0);
    numbers.back() = numbers.back() * 10 + u_charDigitValue(units[i]);
  }
  return numbers;
}

bool Pupil::Asks(const Sight& sight) {
  // The line alone is not enough: there must also be a way to answer, or a tap would come too
  // early.
  return sight.Text("ProblemLine") != nullptr &&
         (sight.Target("Option") != nullptr || sight.Target("EnterButton") != nullptr);
}

Pupil::Problem Pupil::WaitForProblem() {
  WaitUntil("a problem", [this] { return IsAsked(); });
  const std::vector<int> numbers = NumbersIn(Read("ProblemLine").value());
  // A line with fewer than two numbers makes at() throw.
  return {numbers.at(0), numbers.at(1)};
}

void Pupil::GoOnUntil(const std::string& what, const std::function<bool()>& condition) {
  const auto goOn = [&] {
    if (condition()) return true;
    for (const char* target : {"ProceedButton", "TouchTarget"}) {
      if (CanTap(target)) game->Tap(target);
    }
    return false;
  };
  WaitUntil(what, goOn, 90);
}

Pupil::Problem Pupil::GoOnToProblem() {
  GoOnUntil("a problem", [this] { return IsAsked(); });
  return WaitForProblem();
}

void Pupil::CloseCorrection() {
  Press("ProceedButton");
  WaitUntil("the correction to close", [this] { return !Read("Tip"); });
}

void Pupil::SolveAction() {
  // Keeps the number of completions from before the first answer, so that those of earlier actions
  // do not count.
  const auto isOver = [this, before = Events("ActionCompleted").size()] {
    return Events("ActionCompleted").size() > before;
  };
  while (!isOver()) {
    AnswerRightly();
    // The last answer brings no further problem, so the wait must end on the completed action as
    // well.
    WaitUntil("the next problem", [&] { return IsAsked() || isOver(); });
  }
}

Pupil::Problem Pupil::Answer(bool rightly) {
  const Problem problem = WaitForProblem();
  if (CanTap("Option")) {
    Choose(problem.Answer(), rightly);
  } else {
    // A wrong answer is one too high, such as 57 for 56.
    TypeNumber(problem.Answer() + (rightly ? 0 : 1));
    game->Tap("EnterButton");
  }
  return problem;
}

void Pupil::Choose(int answer, bool rightly) {
  for (const auto& target : game->Look().targets) {
    // Compares two truths: with the answer 12 and options 10 and 12, rightly taps 12, and
    // otherwise the first option that differs, 10, is tapped.
    if (target.name == "Option" && (NumbersIn(target.label).at(0) == answer) == rightly) {
      return game->Tap(target.pixel);
    }
  }
  throw std::runtime_error("No option suits " + Read("ProblemLine").value());
}

void Pupil::TypeNumber(int number) {
  // Clears what was typed before, with at most four taps, and stops sooner if the button can no
  // longer be tapped.
  for (int digits = 0; digits < 4 && CanTap("DeleteButton"); ++digits) game->Tap("DeleteButton");
  // The keys are targets named by their digit, so 56 taps "5" and then "6".
  for (const char digit : std::to_string(number)) game->Tap(std::string(1, digit));
}

}  // namespace Playtest
