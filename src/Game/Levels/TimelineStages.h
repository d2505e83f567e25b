#pragma once

#include <vector>

#include "Engine/Drawing/Image.h"
#include "Engine/Timeline/TimelinePlayer.h"
#include "Engine/Ui/Button.h"
#include "Game/Infrastructure/States/ApplicationState.h"
#include "Game/Levels/LevelStage.h"
#include "Game/Player/GameMode.h"

// The stages that tell a level's story and wait for the child. Each completes quietly when it, or the button
// that it waits for, is destroyed.

namespace Corvel::Multiplication {

class LevelStages;

using Timelines = std::vector<Ref<TimelinePlayer>>;

/// The next click, or the button's end.
Task<> ClickOrDestruction(Ref<Button> button);

class TimelineStage final : public LevelStage {
 public:
  Ref<TimelinePlayer> timeline;

  Task<IStageRunResult> Run() override;
};

class CinematicStage final : public LevelStage {
 public:
  Ref<Button> proceedButton;
  Timelines timelines;

  Task<IStageRunResult> Run() override;
};

/// Explains something until the child has seen enough. It is left out in the other modes.
class TutorialStage final : public LevelStage {
 public:
  Ref<TimelinePlayer> tutorialTimeline;
  /// Optional; takes the place of the other while numbers are written in east-Arabic digits.
  Ref<TimelinePlayer> arabicNumbersTutorialTimeline;
  Ref<TimelinePlayer> proceedButtonTimeline;
  Ref<Button> proceedButton;
  std::vector<GameMode> supportedGameModes;

  Task<IStageRunResult> Run() override;
};

/// Waits for a touch on any of some things.
class WaitForUserInputStage final : public LevelStage {
 public:
  std::vector<Ref<Collider2D>> touchableObjects;
  Timelines onStartTimelines;
  Timelines onStopTimelines;

  Task<IStageRunResult> Run() override;
};

class PhotoStage final : public LevelStage {
 public:
  Ref<Image> photoImage;
  Ref<Button> proceedButton;
  /// Optional; hidden for the rest of the scene.
  Ref<SceneObject> uiLayer;
  Picture photo;
  Timelines onStartTimelines;
  Timelines onStopTimelines;

  Task<IStageRunResult> Run() override;
};

/// Switches the application state and runs a sequence of its own.
class SubLevel final : public LevelStage {
 public:
  Ref<LevelStages> stages;
  Ref<ApplicationState> stageType;
  Ref<ApplicationStateVariable> stageTypeState;

  Task<IStageRunResult> Run() override;
};

}  // namespace Corvel::Multiplication
