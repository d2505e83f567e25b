/*
 * Builds the modal that puts a wrong answer right, and fills in the fields through which
 * MultiplicationErrorModal drives it. The parts share showModalTimeline: besides bringing the
 * board in, it sets colours, places and visibility back at time 0, so that each opening starts
 * afresh. The lesson, the proceed button and the sad koala are hidden there, and come in on
 * timelines of their own. Correction must therefore create the screen's speaker and
 * showModalTimeline before it calls the helpers, which use both.
 */
#include "Content/TaskPanel/Correction.h"

#include "Content/Assets/Variables.h"
#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Sounds.h"
#include "Content/Vocabulary/Sparkles.h"
#include "Content/World/Koala.h"
#include "Content/World/Mood.h"
#include "Engine/Ui/TextWidthFitter.h"

namespace Content {
namespace {

using Modal = MultiplicationErrorModal;

constexpr float NumberSize = 118;

/// The answer before its digits have arrived.
constexpr Color Faint = Palette::White.WithAlpha(0.14F);

// Tips are keyed by table. The entry under -1 holds the default tip, beside those for 0, 1, 10 and
// 11.
Ref<ProblemTipsConfiguration> Tips() {
  return Lazy([] {
    auto tips = Asset::Create<ProblemTipsConfiguration>("ProblemTips");
    tips->tips = {{0, {{"tip.zero"}}},
                  {1, {{"tip.one"}}},
                  {10, {{"tip.ten"}}},
                  {11, {{"tip.eleven"}}},
                  {-1, {{"tip.default"}}}};
    return tips;
  });
}

// Finds the speaker that Correction puts on the screen, the same object that carries the modal.
Ref<AudioSource> SpeakerOf(const Modal& modal) {
  return modal.Owner().Get<AudioSource>();
}

Ref<Text> Number(Modal& modal, SceneObject& parent, std::string name, Color color = Palette::White) {
  auto text = Label(parent, std::move(name), {300, 210}, NumberSize, color);
  text->style.minSize = 0;
  text->Owner().Add<TextWidthFitter>();
  // The key at 0 gives the text its first colour back whenever the modal opens, whatever has
  // recoloured it since.
  modal.showModalTimeline->Add<ColorTrack>(text).Key(0, color);
  return text;
}

Ref<Text> SlidingNumber(Modal& modal, SceneObject& parent, std::string name, Vec2 home) {
  auto text = Number(modal, parent, std::move(name));
  // Unseen on the board, it keeps the number clear of those that it passes.
  text->style.outline = 7;
  text->style.outlineColor = Palette::Board;
  // Brings the number back to where it sets out from, and the next line hides it, so a slide from
  // an earlier opening leaves no trace.
  modal.showModalTimeline->Add<PositionTrack>(text).Key(0, home);
  Vanish(modal.showModalTimeline, text, 0);
  // The fade and the whoosh both hang on the number being activated: whatever switches it on gets
  // both, with no call of its own.
  FadeIn(Entrance(text), text, 0, 0.1F);
  auto whoosh = Speaker(text, Bus::Sfx);
  whoosh->clip = "whoosh";
  whoosh->playOnEnable = true;
  return text;
}

Ref<SceneObject> EvenRow(SceneObject& parent, float spacing) {
  auto row = Row(parent, spacing);
  // It is the format of the numbers that turns a problem round, not the language.
  row->Get<LinearLayout>()->followsWritingDirection = false;
  return row;
}

/// Where the digits set out from that no factor explains, and how their arrival is greeted.
void BesideTheAnswer(Modal& modal, SceneObject& end) {
  // Measured from the empty object at the end of the row, so it keeps its distance to the answer
  // however wide the problem is.
  const Vec2 belowAnswer{-105, -125};
  modal.slidingNumber1Text = SlidingNumber(modal, end, "SlidingNumber1", belowAnswer);
  modal.slidingNumber2Text = SlidingNumber(modal, end, "SlidingNumber2", belowAnswer);

  auto sparks = At(Sparkles(end, 16, 130), {belowAnswer.x, 0});
  auto speaker = SpeakerOf(modal);
  // The subscription is kept in the modal's own `untilDestroyed` and so ends with it. The callback
  // holds copies of both references, not the locals.
  modal.untilDestroyed += modal.answerCompleted.Subscribe([sparks, speaker] {
    sparks->Play();
    speaker->PlayOneShot("sparkle");
  });
}

void Fact(Modal& modal, SceneObject& lesson) {
  constexpr float Gap = 26;
  modal.oneProblem = At(lesson.AddChild("Problem"), {0, -46});
  // Half a gap off the middle, for the empty end of the row.
  auto row = At(EvenRow(modal.oneProblem, Gap), {Gap / 2, 0});
  modal.number1Text = Number(modal, row, "Number1");
  modal.signText = Number(modal, row, "Sign");
  modal.number2Text = Number(modal, row, "Number2");
  Number(modal, row, "Equals")->text = "=";
  // The answer is there twice, whole and as two single digits. The digits stand in a row without
  // spacing so that they read as one number, and each can be lit by itself.
  modal.answerText = Number(modal, row, "Answer", Faint);
  auto split = EvenRow(row, 0);
  modal.answerSplitted1Text = Number(modal, split, "AnswerDigit1", Faint);
  modal.answerSplitted2Text = Number(modal, split, "AnswerDigit2", Faint);
  BesideTheAnswer(modal, row->AddChild("End"));

  modal.arc = At(lesson.AddChild("Arc"), {0, -120})->Add<DottedArc>();
  modal.arc->dot = "ui/disc";
  Vanish(modal.showModalTimeline, modal.arc, 0);
}

void Lesson(Modal& modal, SceneObject& board) {
  auto lesson = board.AddChild("Lesson");
  modal.tips = Tips();
  modal.headerText = At(Wording(lesson, "Tip", {680, 150}, 42, Palette::White), {0, 120});
  modal.headerText->style.wrap = true;
  Fact(modal, lesson);

  // Opening the modal hides the lesson, and showProblemBaseTimeline brings it in later, so the
  // board can arrive empty.
  Vanish(modal.showModalTimeline, lesson, 0);
  modal.showProblemBaseTimeline = Timeline(modal.Owner());
  Appear(modal.showProblemBaseTimeline, lesson);
  FadeIn(modal.showProblemBaseTimeline, lesson);
  SlideIn(modal.showProblemBaseTimeline, lesson, {0, -30}, 0, 0.35F);
}

void Proceed(Modal& modal, SceneObject& board) {
  auto seat = Pin(board.AddChild("Proceed"), Edge::Bottom, {});
  // The pulse has an object of its own inside the seat, so that it and the pop-in of the seat do
  // not drive the same one.
  auto pulse = seat->AddChild("Pulse");
  Pulse(pulse);
  modal.proceedButton = ProceedButton(pulse);

  Vanish(modal.showModalTimeline, seat, 0);
  modal.showProceedButtonTimeline = Timeline(modal.Owner());
  Appear(modal.showProceedButtonTimeline, seat);
  PopIn(modal.showProceedButtonTimeline, seat, 0, 0.25F);
  Sound(modal.showProceedButtonTimeline, SpeakerOf(modal), "pop");
}

/// It thinks along, and droops only when the last heart has gone.
void Companion(Modal& modal, SceneObject& content) {
  // Both moods are built at once as separate objects, on different tracks of the skeleton. Opening
  // shows the thinking one and hides the sad one, and showKoalaTimeline swaps them.
  auto koala = At(Koala(content), {-478, -336});
  auto thinking = Named(Mood(koala, KoalaAnimation("think"), KoalaTrack::Mood), "Thinking");
  auto sad = Named(Mood(koala, KoalaAnimation("sad"), KoalaTrack::Acting), "Sad");
  Appear(modal.showModalTimeline, thinking);
  Vanish(modal.showModalTimeline, sad, 0);
  SlideIn(modal.showModalTimeline, koala, {-160, 0}, 0, 0.35F);

  modal.showKoalaTimeline = Timeline(modal.Owner());
  Vanish(modal.showKoalaTimeline, thinking, 0);
  Appear(modal.showKoalaTimeline, sad);
  Sound(modal.showKoalaTimeline, SpeakerOf(modal), "sad");
}

void ComeAndGo(Modal& modal, SceneObject& content, SceneObject& board) {
  FadeIn(modal.showModalTimeline, content);
  SlideIn(modal.showModalTimeline, board, {0, -160}, 0, 0.35F);
  ReachableAtEnd(modal.showModalTimeline, board);
  Sound(modal.showModalTimeline, SpeakerOf(modal), "whoosh");

  modal.hideModalTimeline = Timeline(modal.Owner());
  // The board is out of reach from the start of the closing, so that it cannot be tapped while it
  // slides away.
  OutOfReach(modal.hideModalTimeline, board);
  SlideOut(modal.hideModalTimeline, board, {0, -160}, 0, 0.25F);
  // Starts at 0.1 and lasts 0.15, so it ends at 0.25 together with the slide.
  FadeOut(modal.hideModalTimeline, content, 0.1F, 0.15F);
}

}  // namespace

Ref<MultiplicationErrorModal> Correction(SceneObject& root) {
  auto screen = Hidden(Screen(root, "Correction", Layer::Overlay));
  Speaker(screen, Bus::Sfx);
  auto modal = screen->Add<Modal>();
  modal->playersHealths = Variables::Lives();
  modal->showModalTimeline = Timeline(screen);

  auto content = Stretch(screen->AddChild("Content"));
  // The button lies on the shade behind the board, so taps beside the board have something to land
  // on.
  modal->background = Shade(content)->Owner().Add<Button>();
  auto board = At(Slab(content, "board", {868, 476}), {56, 15});
  Lesson(modal, board);
  Proceed(modal, board);
  Companion(modal, content);
  ComeAndGo(modal, content, board);
  return modal;
}

// Adds to the timelines of a correction that is already built. The times match the fade of its
// content, so the object is fully back just as the correction is gone.
void GiveWayTo(MultiplicationErrorModal& correction, SceneObject& object) {
  FadeOut(correction.showModalTimeline, object);
  FadeIn(correction.hideModalTimeline, object, 0.1F, 0.15F);
}

}  // namespace Content
