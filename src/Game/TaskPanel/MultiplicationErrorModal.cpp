/*
 * Plays the correction as one sequence of awaited steps. `ShowModal` resets the row, opens the
 * modal, fills in the texts, runs the explanation and then waits to be closed. `ShowProblem` works
 * out the kind of fact, and from it the tip, the colour and the factor that the answer slides
 * from; sliding copies travel to the answer's place and are then swapped for the standing texts.
 * The steps share the texts, their positions and `textColor_`, so their order matters.
 */
#include "Game/TaskPanel/MultiplicationErrorModal.h"

#include "Engine/Async/Waits.h"
#include "Engine/Drawing/Painter.h"
#include "Engine/Motion/Tween.h"
#include "Game/Infrastructure/TimelinePlaybackExtensions.h"
#include "Game/Player/GameState.h"

namespace Corvel::Multiplication {
namespace {

using enum MultiplicationProblemType;

constexpr Color COLOR_RED = Color::Hex(0xee4061);
constexpr Color COLOR_YELLOW = Color::Hex(0xffac1d);
constexpr Color COLOR_GREEN = Color::Hex(0xb0e757);

constexpr float PauseSeconds = 0.5F;
constexpr float SlideSeconds = 0.5F;
constexpr float SecondsToLook = 2;

struct Explanation {
  /// The factor whose trick it is, or -1.
  int tipKey;
  Color color;
};

Explanation ExplanationOf(MultiplicationProblemType type) {
  switch (type) {
    case ZERO:
      return {0, COLOR_RED};
    case ONE:
      return {1, COLOR_YELLOW};
    case TEN:
      return {10, COLOR_YELLOW};
    case ELEVEN:
      return {11, COLOR_YELLOW};
    case DEFAULT:
      break;
  }
  return {-1, COLOR_GREEN};
}

/// Mirrors the row, and each text in it back again.
void ApplyArabicNumbersTransformation(SceneObject& problemLayout) {
  // The two scales cancel out for a text, -1 × -1 = 1, so the order is reversed but the digits are
  // not. They are assigned, not multiplied, so another showing changes nothing.
  problemLayout.scale.x = -1;
  for (const auto& text : problemLayout.GetAllBelow<Text>()) {
    text->Owner().scale.x = -1;
    text->rightToLeft = true;
  }
}

Task<> SlideAfterPause(Text& text, const SceneObject& target) {
  return Tween::Position(text.Owner(), target.WorldPosition(), SlideSeconds, {.delay = PauseSeconds});
}

}  // namespace

Task<> MultiplicationErrorModal::ShowModal(MultiplicationProblem problem) {
  if (GameState::UsesEastArabicNumbers()) ApplyArabicNumbersTransformation(oneProblem);
  // Undoes what `SetUpTimesEleven` did if the previous showing was an eleven-times fact.
  answerText->Owner().SetActive(true);
  SplitAnswerRow()->SetActive(false);
  background->interactable = false;
  Owner().SetActive(true);
  co_await PlayAsync(showModalTimeline);

  // Has to precede `ShowProblem`, which reads the factor back out of these texts.
  SetProblemText(problem);
  co_await ShowProblem(problem);
  co_await PlayProblemEnd();

  co_await PlayAsync(hideModalTimeline);
  Owner().SetActive(false);
}

void MultiplicationErrorModal::SetProblemText(const MultiplicationProblem& problem) const {
  number1Text->text = std::to_string(problem.Multiplier1());
  signText->text = problem.OperationSign();
  number2Text->text = std::to_string(problem.Multiplier2());
  answerText->text = slidingNumber1Text->text = std::to_string(problem.CorrectAnswer());
}

Task<> MultiplicationErrorModal::ShowProblem(MultiplicationProblem problem) {
  const auto type = MultiplicationProblemTypeHelper::GetMultiplicationProblemType(problem);
  const auto [tipKey, color] = ExplanationOf(type);
  headerText->text = tips->GetTipValue(tipKey);
  textColor_ = color;

  // The answer comes from the zero itself, and under every other trick from the other factor.
  const bool trickIsFirst = problem.Multiplier1() == tipKey;
  Ref<Text> source;
  // For 0 × 7 both sides are true and the first text, the zero, is chosen; for 7 × 0 they differ
  // and it is the second. For 10 × 4 they differ, which gives the 4, and for 4 × 10 both are
  // false, which gives the 4 again. DEFAULT leaves the source empty.
  if (type != DEFAULT) source = trickIsFirst == (type == ZERO) ? number1Text : number2Text;
  if (type == TEN) SetUpTimesTen(source->text);
  if (type == ELEVEN) SetUpTimesEleven(source->text);

  co_await PlayAsync(showProblemBaseTimeline);
  // Comes before the slides, because they read world positions in the row, and its texts have just
  // changed.
  RebuildLayout(oneProblem);
  co_await PlayProblemGeneral(type == ELEVEN ? SplitAnswerRow() : Ref(answerText->Owner()), source);
  if (type == TEN) co_await PlayProblem_10();
  if (type == ELEVEN) co_await PlayProblem_11();
  CompleteAnswer();
}

/// Both copies hold the whole answer and show a part of it, so each part lands exactly in its place.
void MultiplicationErrorModal::SetUpTimesTen(const std::string& factor) const {
  if (GameState::UsesEastArabicNumbers()) {
    slidingNumber1Text->text = "<alpha=#00>0<alpha=#ff>" + factor;
    slidingNumber2Text->text = "<alpha=#ff>0<alpha=#00>" + factor;
  } else {
    // For a factor of 4 both strings spell 40: the first shows its 4, the second its 0.
    slidingNumber1Text->text = "<alpha=#ff>" + factor + "<alpha=#00>0";
    slidingNumber2Text->text = "<alpha=#00>" + factor + "<alpha=#ff>0";
  }
}

void MultiplicationErrorModal::SetUpTimesEleven(const std::string& factor) const {
  for (const auto& text :
       {slidingNumber1Text, slidingNumber2Text, answerSplitted1Text, answerSplitted2Text}) {
    // ELEVEN is chosen only for a factor below 10, so both digits equal it: 4 gives 4 and 4, read
    // as 44.
    text->text = factor;
  }
  answerText->Owner().SetActive(false);
  SplitAnswerRow()->SetActive(true);
}

Task<> MultiplicationErrorModal::PlayProblemGeneral(Ref<SceneObject> target, Ref<Text> sourceMultiplierText) {
  SceneObject& sliding = slidingNumber1Text->Owner();
  if (sourceMultiplierText) {
    sourceMultiplierText->color = arc->color = textColor_;
    co_await Delay(PauseSeconds);
    sliding.SetWorldPosition(sourceMultiplierText->Owner().WorldPosition());
    // Reads the start after the move above and before the tween changes it, and takes as long as
    // the tween.
    arc->Trace(sliding.WorldPosition(), target->WorldPosition(), SlideSeconds);
  }
  Reveal(slidingNumber1Text);
  co_await Tween::Position(sliding, target->WorldPosition(), SlideSeconds);
}

Task<> MultiplicationErrorModal::PlayProblem_10() {
  Reveal(slidingNumber2Text);
  return SlideAfterPause(slidingNumber2Text, answerText->Owner());
}

Task<> MultiplicationErrorModal::PlayProblem_11() {
  // The first copy has already landed here, so the second starts on top of it and the two part
  // towards their own digits.
  slidingNumber2Text->Owner().SetWorldPosition(SplitAnswerRow()->WorldPosition());
  Reveal(slidingNumber2Text);
  return WhenAll({SlideAfterPause(slidingNumber1Text, answerSplitted1Text->Owner()),
                  SlideAfterPause(slidingNumber2Text, answerSplitted2Text->Owner())});
}

void MultiplicationErrorModal::CompleteAnswer() const {
  for (const auto& text : {slidingNumber1Text, slidingNumber2Text}) text->Owner().SetActive(false);
  for (const auto& text : {answerText, answerSplitted1Text, answerSplitted2Text}) text->color = textColor_;
  answerCompleted.Emit();
}

Task<> MultiplicationErrorModal::PlayProblemEnd() {
  co_await Delay(SecondsToLook);
  background->interactable = true;
  // Set up before the button's timeline but awaited after it, so the modal stays at least until
  // that timeline ends.
  const auto closed = WhenAny({proceedButton->WaitForClick(), background->WaitForClick()});
  HandleOutOfAttempts();
  co_await PlayAsync(showProceedButtonTimeline);
  co_await closed;
  background->interactable = false;
}

void MultiplicationErrorModal::HandleOutOfAttempts() {
  // Spawned rather than awaited, so it does not hold up the proceed button.
  if (playersHealths->Value() == 0) Spawn(PlayAsync(showKoalaTimeline));
}

void MultiplicationErrorModal::Reveal(Text& slidingText) const {
  slidingText.color = textColor_;
  slidingText.Owner().SetActive(true);
}

}  // namespace Corvel::Multiplication
