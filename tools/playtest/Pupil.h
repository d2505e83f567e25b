#pragma once

#include <string>
#include <vector>

#include "playtest/Player.h"

namespace Playtest {

/// In reading order, whatever the script of their digits.
std::vector<int> NumbersIn(const std::string& text);

/// A player who knows the tables. It reads the problem off the screen, in either kind of digits, and answers
/// on the options or the keypad, whichever is there.
class Pupil : public Player {
 public:
  struct Problem {
    int first;
    int second;

    int Answer() const { return first * second; }
    bool operator==(const Problem&) const = default;
  };

  /// Whether a problem is waiting for its answer now.
  bool IsAsked() const { return Asks(game->Look()); }
  Problem WaitForProblem();
  /// Touches and proceeds through whatever a level shows, until the condition holds.
  void GoOnUntil(const std::string& what, const std::function<bool()>& condition);
  Problem GoOnToProblem();

  /// Both wait for the problem, and say which it was. A wrong answer is followed by its correction.
  Problem AnswerRightly() { return Answer(true); }
  Problem AnswerWrongly() { return Answer(false); }
  void CloseCorrection();

  /// Answers rightly until the action is reported as over.
  void SolveAction();

 protected:
  static bool Asks(const Sight& sight);
  /// Digit by digit, on whichever keypad is there, after deleting what was on it.
  void TypeNumber(int number);

 private:
  Problem Answer(bool rightly);
  void Choose(int answer, bool rightly);
};

}  // namespace Playtest
