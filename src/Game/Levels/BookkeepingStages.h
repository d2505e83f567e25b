#pragma once

#include <vector>

#include "Game/Infrastructure/Scenes/SceneLoader.h"
#include "Game/Infrastructure/Variables/Variable.h"
#include "Game/Levels/LevelStage.h"
#include "Game/Player/GameMode.h"

// Stages that show nothing: they record how far the child has come.

namespace Corvel::Multiplication {

/// Holds a place in a sequence.
class EmptyLevelStage final : public LevelStage {
 public:
  Task<IStageRunResult> Run() override { co_return StageCompleted(); }
};

class GameCompletedStage final : public LevelStage {
 public:
  Ref<GlobalBoolVariable> gameCompletedVariable;

  Task<IStageRunResult> Run() override;
};

/// Opens the next level, unless the child is further on already, and leaves the scene.
class FinalStage final : public LevelStage {
 public:
  Ref<SceneLoader> sceneLoader;
  SceneReference sceneToLoad;
  Ref<GlobalBoolVariable> lastRunningLevelCompletedSuccessfully;
  int nextSectionId = 1;
  int nextLevelId = 1;

  Task<IStageRunResult> Run() override;
};

/// A stage that has to know which level is being played.
class CurrentLevelStage : public LevelStage {
 public:
  Ref<GlobalIntegerVariable> currentSectionIndex;
  Ref<GlobalIntegerVariable> currentLevelIndex;

  int CurrentSectionId() const { return currentSectionIndex->Value() + 1; }
  int CurrentLevelId() const { return currentLevelIndex->Value() + 1; }
};

/// Marks a whole table as covered, except on a replay within the active section.
class UpdateStatisticsStage final : public CurrentLevelStage {
 public:
  int multiplier = 0;
  int maxMultiplier = LargestFactor;
  std::vector<GameMode> supportedGameModes;

  Task<IStageRunResult> Run() override;
};

/// Begins to count the game's openings anew, except on a replay.
class ResetApplicationOpeningTracker final : public CurrentLevelStage {
 public:
  Task<IStageRunResult> Run() override;
};

}  // namespace Corvel::Multiplication
