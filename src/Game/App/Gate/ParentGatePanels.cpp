/*
 * Supplies the questions and checks for the number keypad.
 */
#include "Game/App/Gate/ParentGatePanels.h"

#include <fmt/core.h>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Device.h"
#include "Engine/Services/Random.h"

namespace Corvel::App {

void ParentGatePanelAdditionChallenge::OnEnable() {
  const int operand1 = Service<Random>().Range(LowerLimit, UpperLimit / 2);
  // The second operand is never the smaller, and its limit falls as the first rises: after 30 the
  // limits are 30 and 70.
  const int operand2 = Service<Random>().Range(operand1, UpperLimit - operand1);
  correctAnswer_ = operand1 + operand2;
  titleTextComponent->text = fmt::format("{0} + {1} = ", operand1, operand2);
}

bool ParentGatePanelDefault::CheckAnswerIsCorrect(int answer) const {
  // Only calendar years count, so someone who turns 18 later this year passes already.
  const int age = DateTime::Now().Civil().year - answer;
  return age >= NumberOfFullYearsToPassCheck && age < MaximumNumberOfYears;
}

}  // namespace Corvel::App
