#pragma once

#include "Engine/Core/Json.h"
#include "Game/Player/UDateTime.h"
#include "Game/Problems/Fact.h"

namespace Corvel::Multiplication {

/// How the child has answered one fact. A mark says that the fact was covered, without being an answer.
class AnswerHistoryItem final {
 public:
  explicit AnswerHistoryItem(Fact fact) : fact_(fact) {}

  static AnswerHistoryItem FromJson(Fact fact, const Json& json);
  Json ToJson() const;

  int Multiplier1() const { return fact_.multiplier1; }
  int Multiplier2() const { return fact_.multiplier2; }

  int NumberOfRealCorrectAnswers() const { return numberOfCorrectAnswers_; }
  int NumberOfCorrectAnswers() const { return numberOfCorrectAnswers_ + numberOfMarkedAnswers_; }
  int NumberOfErrors() const { return numberOfErrors_; }
  int NumberOfCorrectAnswersInRow() const { return numberOfCorrectAnswersInRow_; }
  int TotalNumberOfAnswers() const { return NumberOfCorrectAnswers() + numberOfErrors_; }
  /// Rounded down, and 0 for a fact that is not studied.
  int ErrorPercentage() const;
  bool LastAnswerWasCorrect() const { return lastAnswerWasCorrect_; }
  DateTime LastAnswerDate() const { return lastAnswerDate_.Value(); }
  bool StudiedProblem() const { return TotalNumberOfAnswers() > 0; }

  /// Whether a trick gives the answer away.
  bool HasEasyMultiplier() const;

  void OnAnsweredCorrectly();
  void OnAnsweredIncorrectly();
  void MarkAsAnswered();

 private:
  void SetLastAnswer(bool correct);

  Fact fact_;
  int numberOfCorrectAnswers_ = 0;
  int numberOfMarkedAnswers_ = 0;
  int numberOfErrors_ = 0;
  bool lastAnswerWasCorrect_ = true;
  int numberOfCorrectAnswersInRow_ = 0;
  UDateTime lastAnswerDate_{DateTime::MaxValue()};
};

constexpr bool IsSpecialCaseMultiplier(int multiplier) {
  return multiplier == 0 || multiplier == 1 || multiplier == 10;
}

}  // namespace Corvel::Multiplication
