#pragma once

#include "Content/TaskPanel/Correction.h"
#include "Game/Levels/ResolveTasksStage.h"

namespace Content {

/// What the problem-solving stages of one scene share.
struct TaskPanelKit {
  Ref<TaskPanel> panel;
  Ref<MultiplicationErrorModal> correction;
  Ref<ProgressBar> progressBar;
  Ref<TimelinePlayer> showTimeline;
  Ref<TimelinePlayer> hideTimeline;
  Ref<TimelinePlayer> outOfAttemptsTimeline;
};

/// The task panel, which covers the right 616 pixels of the window while it is shown, and its correction.
/// Once in a scene.
TaskPanelKit TaskPanelScreen(SceneObject& root);

/// Makes `stageObject` ask the problems of the current action. Its `State` is for the caller to add.
Ref<ResolveTasksStage> AddResolveTasks(SceneObject& stageObject, const TaskPanelKit& kit);

}  // namespace Content
