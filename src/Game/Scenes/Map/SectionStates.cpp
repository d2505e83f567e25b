/*
 * Marks the points around the active level at once, and the active one only after the pointer's
 * walk.
 */
#include "Game/Scenes/Map/SectionStates.h"

#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"

namespace Corvel::Multiplication {

Task<> ActiveSection::ShowProgress() {
  const auto section = Owner().Get<MapSection>();
  for (const auto& point : section->mapPoints) {
    if (point->levelId < activeLevelId_) point->Owner().Add<CompletedMapPoint>();
    if (point->levelId > activeLevelId_) point->Owner().Add<UncompletedMapPoint>();
  }

  // Ids count from 1, so level 3 is at index 2. The previous level must lie in this section too,
  // or `at` fails.
  const auto current = section->mapPoints.at(activeLevelId_ - 1);
  section->pointer->SetActive(true);
  co_await section->MovePointerToActiveMapPoint(section->mapPoints.at(previousLevelId_ - 1), current);
  if (isFinished_) {
    current->Owner().Add<CompletedMapPoint>();
    section->celebration->SetActive(true);
  } else {
    current->Owner().Add<ActiveMapPoint>();
  }
  GameState::Progress().ResetPreviuosActiveData();
}

}  // namespace Corvel::Multiplication
