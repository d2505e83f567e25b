#pragma once

#include "Engine/Text/Text.h"
#include "Engine/Timeline/TimelinePlayer.h"
#include "Engine/Ui/Button.h"
#include "Game/Infrastructure/Variables/Variable.h"
#include "Game/Problems/ProblemTipsConfiguration.h"
#include "Game/TaskPanel/DottedArc.h"
#include "Game/TaskPanel/MultiplicationProblemType.h"

namespace Corvel::Multiplication {

/// The correction that follows a wrong answer: the fact with a tip, and the digits of its answer sliding into
/// place from the factor that explains them. It leaves colours and places as they end up; putting them back
/// is for `showModalTimeline`.
class MultiplicationErrorModal final : public Component {
 public:
  Ref<ProblemTipsConfiguration> tips;
  Ref<Text> headerText;
  /// Either closes the modal, once the child has had time to look.
  Ref<Button> proceedButton;
  Ref<Button> background;

  /// Holds all the texts below.
  Ref<SceneObject> oneProblem;
  Ref<Text> number1Text;
  Ref<Text> signText;
  Ref<Text> number2Text;
  Ref<Text> answerText;
  Ref<Text> slidingNumber1Text;
  Ref<Text> slidingNumber2Text;
  /// The digits of an eleven-times answer. Their common parent takes the place of `answerText`.
  Ref<Text> answerSplitted1Text;
  Ref<Text> answerSplitted2Text;
  Ref<DottedArc> arc;

  Ref<GlobalIntegerVariable> playersHealths;
  Ref<TimelinePlayer> showModalTimeline;
  Ref<TimelinePlayer> hideModalTimeline;
  /// Played when no lives are left.
  Ref<TimelinePlayer> showKoalaTimeline;
  Ref<TimelinePlayer> showProblemBaseTimeline;
  Ref<TimelinePlayer> showProceedButtonTimeline;

  /// The last digit has slid into place.
  Event<> answerCompleted;

  /// Ends when the child has closed the modal and it has gone.
  Task<> ShowModal(MultiplicationProblem problem);

 private:
  void SetProblemText(const MultiplicationProblem& problem) const;
  Task<> ShowProblem(MultiplicationProblem problem);
  void SetUpTimesTen(const std::string& factor) const;
  void SetUpTimesEleven(const std::string& factor) const;

  /// Without a source, the number slides in from where it was authored.
  Task<> PlayProblemGeneral(Ref<SceneObject> target, Ref<Text> sourceMultiplierText);
  Task<> PlayProblem_10();
  Task<> PlayProblem_11();
  void CompleteAnswer() const;
  Task<> PlayProblemEnd();
  void HandleOutOfAttempts();

  void Reveal(Text& slidingText) const;
  Ref<SceneObject> SplitAnswerRow() const { return answerSplitted1Text->Owner().Parent(); }

  Color textColor_;
};

}  // namespace Corvel::Multiplication
