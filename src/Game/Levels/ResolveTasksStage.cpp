/*
 * Runs one action's problems through the task panel, then reports the outcome and turns it into a
 * step of the sequence. The shared progress variable drives the loop: it is the index of the
 * current problem, and only a right answer advances it. Wrong answers take lives, and the loop
 * also ends when none are left. Per-run state is reset before the first problem is asked.
 */
#include "Game/Levels/ResolveTasksStage.h"

#include <fmt/core.h>

#include "Engine/Async/Waits.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/Infrastructure/TimelinePlaybackExtensions.h"
#include "Game/Player/GameState.h"
#include "Game/Problems/ISectionConfiguration.h"
#include "Game/TaskPanel/ProgressBar.h"
#include "Game/TaskPanel/TaskPanel.h"

namespace Corvel::Multiplication {

Task<IStageRunResult> ResolveTasksStage::Run() {
  using enum AppAnalytics::Levels::ActionCompletionStatus;
  // Section 0 and level 2 give "1.3". The action index is not raised, since it already counts the
  // stage before the first action: index 2 gives "1.3.2".
  const auto levelId = fmt::format("{}.{}", currentSectionIndex->Value() + 1, currentLevelIndex->Value() + 1);
  const auto actionId = fmt::format("{}.{}", levelId, currentActionIndex->Value());

  BeginRun();
  // Running out of lives also ends the loop normally, so it first counts as completed. The check
  // of lives below makes it a failure, unless the settings let the child go on regardless.
  auto status = co_await SuppressCancellation(ResolveProblems()) ? Completed : Interrupted;
  // Stops the clock here, so that the closing timelines are not counted as solving time.
  playerStartResolving_ = false;
  co_await PlayAsync(hideTaskPanelTimeline);

  if (!HasLivesLeft() && !proceedToNextActionOnFailVariable->Value()) {
    status = Failed;
    if (onOutOfAttemptsTimeline) co_await PlayAsync(onOutOfAttemptsTimeline);
  }
  AppAnalytics::Levels::ActionCompleted(levelId, actionId, source_->Problems().at(0).InputType(), duration_,
                                        status, successProblems_, failedProblems_,
                                        static_cast<int>(failedProblems_.size()));
  if (status == Completed) co_return StageCompleted();
  co_return StageCanceled();
}

void ResolveTasksStage::Update() {
  if (playerStartResolving_) duration_ += Frames().deltaTime;
}

void ResolveTasksStage::BeginRun() {
  successProblems_.clear();
  failedProblems_.clear();
  panelIsShown_ = false;
  progress->Reset();
  playersHealths->Reset();
  // The source counts actions from 0, without the stage before them, so action index 1 asks for 0.
  source_ = GameState::SectionsConfiguration().Value()->GetProblemsForAction(
      currentSectionIndex->Value(), currentLevelIndex->Value(), currentActionIndex->Value() - 1,
      GameState::Statistics());
  progressBar->SetupFor(static_cast<int>(source_->Problems().size()));
}

Task<> ResolveTasksStage::ResolveProblems() {
  while (progress->Value() < std::ssize(source_->Problems()) && HasLivesLeft()) {
    co_await NextFrame();
    co_await ResolveProblem(source_->Problems().at(progress->Value()));
  }
}

// The problem is taken by value, so the coroutine keeps its own copy across the waits. With three
// lives, two wrong answers and then a right one leave two failed entries, one success and one
// life; a third wrong answer ends the loop without advancing progress.
Task<> ResolveTasksStage::ResolveProblem(MultiplicationProblem problem) {
  const bool rightAtOnce = co_await taskPanel->ResolveTask(problem, [this] { return ShowPanelOnce(); });
  playerStartResolving_ = true;
  if (rightAtOnce) {
    OnRightAnswer(problem);
    source_->OnProblemResolvedCorrectly(problem);
    co_return;
  }

  co_await OnWrongAnswer(problem);
  source_->OnProblemResolvedIncorrectly(problem);
  while (HasLivesLeft()) {
    if (co_await taskPanel->FixWrongAnswer()) co_return OnRightAnswer(problem);
    co_await OnWrongAnswer(problem);
  }
}

Task<> ResolveTasksStage::ShowPanelOnce() {
  // The flag is raised before the timeline plays, so later problems of the same run find the panel
  // already shown.
  if (!std::exchange(panelIsShown_, true)) co_await PlayAsync(showTaskPanelTimeline);
}

// Not a coroutine itself: the answer is recorded and the life taken at the call, before the
// panel's task is awaited.
Task<> ResolveTasksStage::OnWrongAnswer(MultiplicationProblem problem) {
  failedProblems_.push_back(std::move(problem));
  playersHealths->SetValue(playersHealths->Value() - 1);
  return taskPanel->OnWrongAnswerEntered();
}

void ResolveTasksStage::OnRightAnswer(const MultiplicationProblem& problem) {
  successProblems_.push_back(problem);
  progress->SetValue(progress->Value() + 1);
}

}  // namespace Corvel::Multiplication
