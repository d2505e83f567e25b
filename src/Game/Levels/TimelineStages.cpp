/*
 * Implements the stages that play timelines and wait for a click or a touch. Most of the work is
 * in the order of the waits: a stage plays its opening, waits for the child, and may play a
 * closing. After an opening that may outlast the scene, stages check that they are still alive
 * before they use their own objects. Their result is a plain step forward.
 */
#include "Game/Levels/TimelineStages.h"

#include "Engine/Async/TaskCompletionSource.h"
#include "Engine/Async/Waits.h"
#include "Game/Infrastructure/TimelinePlaybackExtensions.h"
#include "Game/Levels/Sequencers.h"
#include "Game/Player/GameNumbersFormat.h"
#include "Game/Player/GameState.h"

namespace Corvel::Multiplication {
namespace {

Task<> FirstTouch(std::vector<Ref<Collider2D>> colliders) {
  const TaskCompletionSource<> touch;
  Subscription listening;
  for (const auto& collider : colliders) {
    // The handlers share one completion source, and only the first touch completes it; later ones
    // change nothing. The subscriptions last until this coroutine ends.
    listening += collider->pointerDown.Subscribe([touch](Vec2) { touch.TrySetResult(); });
  }
  co_await touch.GetTask();
}

}  // namespace

Task<> ClickOrDestruction(Ref<Button> button) {
  // A missing button ends the wait at once, and the cancellation from a destroyed one becomes a
  // normal return.
  if (button) co_await SuppressCancellation(button->WaitForClick());
}

Task<IStageRunResult> TimelineStage::Run() {
  co_await PlayAsync(timeline);
  co_return StageCompleted();
}

Task<IStageRunResult> CinematicStage::Run() {
  co_await PlaySequentiallyAsync(timelines);
  if (IsAlive()) co_await ClickOrDestruction(proceedButton);
  co_return StageCompleted();
}

Task<IStageRunResult> TutorialStage::Run() {
  // An empty list of modes matches none, so the tutorial is then left out in every mode.
  if (!IsAlive() || std::ranges::count(supportedGameModes, GameState::Mode().Value()) == 0) {
    co_return StageCompleted();
  }
  const Task<> click = ClickOrDestruction(proceedButton);
  const bool eastArabic = GameState::NumbersFormat().Value() == GameNumbersFormat::EastArabic;
  // The explanation is started but not awaited, so the child can go on before it is over. The
  // stage does wait for the button's timeline, and then for the click.
  Spawn(PlayAsync(eastArabic && arabicNumbersTutorialTimeline ? arabicNumbersTutorialTimeline
                                                              : tutorialTimeline));
  co_await PlayAsync(proceedButtonTimeline);
  co_await click;
  co_return StageCompleted();
}

Task<IStageRunResult> WaitForUserInputStage::Run() {
  co_await PlaySequentiallyAsync(onStartTimelines);
  if (!IsAlive()) co_return StageCompleted();
  co_await FirstTouch(touchableObjects);
  co_await PlaySequentiallyAsync(onStopTimelines);
  co_return StageCompleted();
}

Task<IStageRunResult> PhotoStage::Run() {
  if (uiLayer) uiLayer->SetActive(false);
  // Set before the opening timelines, so that they already play with this stage's photo.
  photoImage->sprite = photo;
  co_await PlaySequentiallyAsync(onStartTimelines);
  if (!IsAlive()) co_return StageCompleted();
  co_await ClickOrDestruction(proceedButton);
  co_await PlaySequentiallyAsync(onStopTimelines);
  co_return StageCompleted();
}

Task<IStageRunResult> SubLevel::Run() {
  // The state changes before the inner sequence starts. That sequence reports completion even if
  // it was skipped, so the outer one moves on by one stage.
  stageTypeState->SetState(stageType);
  return stages->Run();
}

}  // namespace Corvel::Multiplication
