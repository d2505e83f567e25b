#pragma once

#include "Game/App/Gate/ParentGatePanelBase.h"

// The two questions that a young child cannot answer.
namespace Corvel::App {

/// Asks for the sum of two two-digit numbers, a new one each time it is shown. The sum has two digits too.
class ParentGatePanelAdditionChallenge final : public ParentGatePanelBase {
 public:
  static constexpr int LowerLimit = 10;
  static constexpr int UpperLimit = 100;

  Ref<Text> titleTextComponent;

 private:
  void OnEnable() override;
  std::size_t MaximumNumberOfDigits() const override { return 2; }
  bool CheckAnswerIsCorrect(int answer) const override { return answer == correctAnswer_; }

  int correctAnswer_ = 0;
};

/// Asks for an adult's year of birth.
class ParentGatePanelDefault final : public ParentGatePanelBase {
 public:
  static constexpr int NumberOfFullYearsToPassCheck = 18;
  static constexpr int MaximumNumberOfYears = 110;

 private:
  std::size_t MaximumNumberOfDigits() const override { return 4; }
  bool CheckAnswerIsCorrect(int answer) const override;
};

}  // namespace Corvel::App
