/*
 * Switches the marks to match the answer history at each activation.
 */
#include "Game/Scenes/Records/ProgressGrid.h"

#include "Game/Player/GameState.h"
#include "Game/Player/PlayerStatistics.h"

namespace Corvel::Multiplication {

void ProgressGrid::OnActivate() {
  const auto marks = Owner().Children();
  const auto& history = GameState::Statistics().History();
  std::size_t mark = 0;
  for (int m1 = 1; m1 <= LargestFactor; ++m1) {
    for (int m2 = 1; m2 <= LargestFactor; ++m2) {
      // The marks leave out the facts with 0 and the history does not: 1 × 1 is mark 0 but item
      // 14.
      marks.at(mark++)->SetActive(history.at(GetHistoryItemIndexFor(m1, m2)).NumberOfCorrectAnswers() > 0);
    }
  }
}

}  // namespace Corvel::Multiplication
