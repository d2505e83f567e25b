#pragma once

#include "Engine/Ui/Toggle.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Scenes/Records/StatisticsTabs.h"

namespace Corvel::Multiplication {

/// Marks a row of the table. The texts on its children are the row's header and then its cells.
class StatisticsGridRow final : public Component {};

/// The parents' table of every fact from 0 × 0 to 12 × 12, filled by whichever tab is on. Its rows are among
/// its object's children.
class StatisticsGridComponent final : public ReactiveBaseComponent {
 public:
  static constexpr int OneDimensionSize = 13;

  /// Each toggle's object carries a `StatisticsTab`.
  Ref<ToggleGroup> group;

  static int GetItemIndexFor(int m1, int m2) { return m1 * OneDimensionSize + m2; }

 private:
  void OnActivate() override;
  void Fill(const StatisticsTab& tab) const;
};

}  // namespace Corvel::Multiplication
