#pragma once

#include <vector>

#include "Engine/Timeline/TimelinePlayer.h"
#include "Game/Infrastructure/Variables/SettingsVariable.h"
#include "Game/Levels/LevelStage.h"
#include "Game/Problems/ProblemSource.h"

namespace Corvel::Multiplication {

class ProgressBar;
class TaskPanel;

/// The stage in which the child solves the problems of one action. Every run has a fresh list and full lives.
/// Running out of lives, or backing out, sends the sequence one stage back.
class ResolveTasksStage final : public LevelStage {
 public:
  Ref<TaskPanel> taskPanel;
  Ref<ProgressBar> progressBar;
  Ref<GlobalIntegerVariable> playersHealths;
  /// The index of the current problem.
  Ref<GlobalIntegerVariable> progress;
  Ref<SettingsBoolVariable> proceedToNextActionOnFailVariable;
  Ref<GlobalIntegerVariable> currentSectionIndex;
  Ref<GlobalIntegerVariable> currentLevelIndex;
  /// Counts the stage before the first action too.
  Ref<GlobalIntegerVariable> currentActionIndex;
  Ref<TimelinePlayer> showTaskPanelTimeline;
  Ref<TimelinePlayer> hideTaskPanelTimeline;
  /// Optional.
  Ref<TimelinePlayer> onOutOfAttemptsTimeline;

  Task<IStageRunResult> Run() override;

 private:
  void Update() override;

  void BeginRun();
  Task<> ResolveProblems();
  /// Asks until the answer is right or no lives are left. Only the first answer reaches the statistics.
  Task<> ResolveProblem(MultiplicationProblem problem);
  Task<> ShowPanelOnce();
  Task<> OnWrongAnswer(MultiplicationProblem problem);
  void OnRightAnswer(const MultiplicationProblem& problem);
  bool HasLivesLeft() const { return playersHealths->Value() >= 1; }

  std::unique_ptr<ProblemSource> source_;
  std::vector<MultiplicationProblem> successProblems_;
  /// One entry for each wrong answer.
  std::vector<MultiplicationProblem> failedProblems_;
  bool panelIsShown_ = false;
  bool playerStartResolving_ = false;
  /// Of all runs of this stage together, each from its first answer on.
  float duration_ = 0;
};

}  // namespace Corvel::Multiplication
