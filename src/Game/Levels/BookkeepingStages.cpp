/*
 * Records progress in shared variables, game state and statistics as a level's sequence runs. Each
 * stage does its work and reports completion, also when it decides to skip. Two of them compare
 * the level being played with the active one to recognise replays.
 */
#include "Game/Levels/BookkeepingStages.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Analytics/ApplicationTrackers.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Player/PlayerStatistics.h"

namespace Corvel::Multiplication {

Task<IStageRunResult> GameCompletedStage::Run() {
  gameCompletedVariable->SetValue(true);
  co_return StageCompleted();
}

Task<IStageRunResult> FinalStage::Run() {
  // Success and progress are recorded before the scene changes, so the next scene can read them.
  lastRunningLevelCompletedSuccessfully->SetValue(true);
  GameState::Progress().SetActiveSectionAndLevel(nextSectionId, nextLevelId, true);
  co_await sceneLoader->LoadScene(sceneToLoad);
  co_return StageCompleted();
}

Task<IStageRunResult> UpdateStatisticsStage::Run() {
  const LevelsProgressState& progress = GameState::Progress();
  // With section 2, level 3 active, playing level 1 of section 2 is skipped, but a level of
  // section 1 still counts.
  const bool isReplayInSection =
      CurrentSectionId() == progress.ActiveSectionId() && CurrentLevelId() != progress.ActiveLevelId();
  if (isReplayInSection || std::ranges::count(supportedGameModes, GameState::Mode().Value()) == 0) {
    co_return StageCompleted();
  }

  Log::Info("[UpdateStatisticsStage]: multiplier: {0}, max: {1}", multiplier, maxMultiplier);
  PlayerStatistics& statistics = GameState::Statistics();
  // Both orders are marked and both ends included: multiplier 3 with maximum 10 covers 3×0 to 3×10
  // and 0×3 to 10×3.
  for (int other = 0; other <= maxMultiplier; ++other) {
    statistics.MarkHistoryItemAsAnswered(multiplier, other);
    statistics.MarkHistoryItemAsAnswered(other, multiplier);
  }
  statistics.SaveChanges();
  co_return StageCompleted();
}

Task<IStageRunResult> ResetApplicationOpeningTracker::Run() {
  const LevelsProgressState& progress = GameState::Progress();
  const std::pair active(progress.ActiveSectionId(), progress.ActiveLevelId());
  // Pairs compare the section first. With (2, 3) active, (2, 3) and (3, 1) reset the count, while
  // (2, 2) and (1, 9) do not.
  if (std::pair(CurrentSectionId(), CurrentLevelId()) >= active) {
    ApplicationOpeningTracker::SetNumberOfOpenings(0);
  }
  co_return StageCompleted();
}

}  // namespace Corvel::Multiplication
