/*
 * Builds the panel on which problems are answered and connects it to the stages that ask them.
 * `TaskPanelScreen` makes a hidden card at the right edge, fills it with the problem line,
 * keypads, stars and hearts, and returns the panel with the three timelines that show it, hide it
 * and announce a lost attempt. `AddResolveTasks` then hands those same references to a stage, so
 * that several stages can drive one panel. The timelines take the card's current position as its
 * resting place, so they are made after it has been pinned.
 */
#include "Content/TaskPanel/TaskPanelKit.h"

#include "Content/Assets/Variables.h"
#include "Content/TaskPanel/Indicators.h"
#include "Content/TaskPanel/InputMethods.h"
#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Sounds.h"
#include "Content/Vocabulary/Sparkles.h"

namespace Content {
namespace {

// Added to the card's resting position, not a position in itself. At 660 it exceeds the 616 pixels
// that the panel covers, so the card leaves the window completely.
const Vec2 OffScreen{660, 0};

// The component sits on the label's own object and writes to that label. `answerMarkup` is an
// opening colour tag, which sets the answer apart from the rest of the line in the same text.
Ref<ProblemsDisplay> ProblemLine(SceneObject& card) {
  auto line = At(Label(card, "ProblemLine", {520, 170}, 100), {0, 60});
  auto display = line->Owner().Add<ProblemsDisplay>();
  display->display = line;
  display->answerMarkup = "<color=#2f7fcb>";
  display->audioSource = Speaker(line, Bus::Sfx);
  display->displayDigitAudioClip = "typing";
  display->wrongAnswerAudioClip = "wrong";
  return display;
}

/// The speaker is not on the card, so that the chime for the last answer rings out.
void CheerRightAnswers(SceneObject& card, Ref<AudioSource> speaker) {
  auto sparks = At(Sparkles(card, 26, 240), {0, -130});
  // The subscription is kept by the sparks, so it ends when they are destroyed and the callback
  // cannot reach them afterwards.
  sparks->untilDestroyed += Variables::CurrentProblemIndex()->Subscribe([sparks, speaker](int solved) {
    // An index of 0 means that no problem has been solved yet, so a reset for a new set stays
    // silent. The second test silences the chime together with the sparks.
    if (solved == 0 || !sparks->IsRunning()) return;
    sparks->Play();
    speaker->PlayOneShot("right");
  });
}

// The timeline lives on the speaker's object because the card starts hidden and is switched on by
// this very timeline.
Ref<TimelinePlayer> SlideCardIn(SceneObject& card, Ref<AudioSource> speaker) {
  auto timeline = Timeline(speaker);
  Appear(timeline, card);
  SlideIn(timeline, card, OffScreen);
  Sound(timeline, speaker, "whoosh");
  return timeline;
}

/// It takes its time to wind up, in which the last star lands.
Ref<TimelinePlayer> SlideCardOut(SceneObject& card, Ref<AudioSource> speaker) {
  // The slide starts at 0.3 and takes 0.5 seconds, so it ends at 0.8, just when `Vanish` switches
  // the card off. An earlier time there would cut the movement short.
  auto timeline = Timeline(speaker);
  SlideOut(timeline, card, OffScreen, 0.3F, 0.5F);
  Vanish(timeline, card, 0.8F);
  Sound(timeline, speaker, "whoosh", 0.5F);
  return timeline;
}

// Makes a small note with a restart arrow, hidden until its timeline plays. The timeline is on the
// screen, since the note itself is inactive in between.
Ref<TimelinePlayer> TryAgain(SceneObject& screen, Ref<AudioSource> speaker) {
  auto note = Hidden(Pin(Card(screen, {520, 300}), Edge::Right, {324, 90}));
  auto arrow = At(Icon(note, "restart", 130, Palette::Blue), {0, 50});
  At(Paragraph(note, {"task.tryAgain"}, {460, 110}, 48), {0, -76});

  auto timeline = Timeline(screen);
  PopIn(timeline, note);
  Sound(timeline, speaker, "pop");
  // One full turn between 0.3 and 1.1 seconds, which is over before the fade begins at 1.4.
  timeline->Add<RotationTrack>(arrow).Key(0.3F, 0).Key(1.1F, -360, Ease::InOut);
  FadeOut(timeline, note, 1.4F);
  timeline->Add<ActivationTrack>(note).Active(0, 1.6F);
  // Slightly longer than the 1.6 seconds for which the note is active, so that the playhead passes
  // the moment when it is switched off.
  timeline->duration = 1.65F;
  return timeline;
}

}  // namespace

// Only the card starts hidden; the screen and its speaker are separate from it, so they can carry
// sounds and timelines while the card is away. The correction is made before `GiveWayTo`, which
// needs it.
TaskPanelKit TaskPanelScreen(SceneObject& root) {
  auto screen = Screen(root, "TaskPanel", Layer::Panel);
  auto speaker = Speaker(screen, Bus::Sfx);
  auto card = Hidden(Pin(Card(screen, {590, 602}), Edge::Right, {324, -8}));

  auto panel = screen->Add<TaskPanel>();
  panel->backButton = BackButton(card, {75, 70});
  // It rests between two problems, too briefly to turn grey.
  panel->backButton->disabledColor = Palette::White;
  panel->useNewKeyboardVariable = Variables::UseNewKeypad();
  panel->errorModal = Correction(root);
  GiveWayTo(panel->errorModal, card);
  AddInputMethods(panel, card, ProblemLine(card));
  CheerRightAnswers(card, speaker);
  const auto progressBar = StarBars(card, screen);
  Hearts(card, screen);

  return {.panel = panel,
          .correction = panel->errorModal,
          .progressBar = progressBar,
          .showTimeline = SlideCardIn(card, speaker),
          .hideTimeline = SlideCardOut(card, speaker),
          .outOfAttemptsTimeline = TryAgain(screen, speaker)};
}

// Apart from the kit, the stage gets the game's global variables. `progress` is the variable that
// `CheerRightAnswers` watches, so a step forward in it sets off the sparks and the chime.
Ref<ResolveTasksStage> AddResolveTasks(SceneObject& stageObject, const TaskPanelKit& kit) {
  auto stage = stageObject.Add<ResolveTasksStage>();
  stage->taskPanel = kit.panel;
  stage->progressBar = kit.progressBar;
  stage->showTaskPanelTimeline = kit.showTimeline;
  stage->hideTaskPanelTimeline = kit.hideTimeline;
  stage->onOutOfAttemptsTimeline = kit.outOfAttemptsTimeline;
  stage->playersHealths = Variables::Lives();
  stage->progress = Variables::CurrentProblemIndex();
  stage->proceedToNextActionOnFailVariable = Variables::ProceedOnFail();
  stage->currentSectionIndex = Variables::SelectedSectionIndex();
  stage->currentLevelIndex = Variables::SelectedLevelIndex();
  stage->currentActionIndex = Variables::CurrentActionIndex();
  return stage;
}

}  // namespace Content
