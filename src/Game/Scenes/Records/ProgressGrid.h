#pragma once

#include "Game/Infrastructure/Components/BaseComponent.h"

namespace Corvel::Multiplication {

/// Shows a mark for each fact that the child has answered correctly. The marks are its object's children, row
/// by row from 1 × 1 to 12 × 12.
class ProgressGrid final : public BaseComponent {
 public:
  static constexpr int LargestFactor = 12;
  /// Of the answer history, which has the table of 0 too.
  static constexpr int OneDimensionSize = LargestFactor + 1;

  static int GetHistoryItemIndexFor(int m1, int m2) { return m1 * OneDimensionSize + m2; }

 private:
  void OnActivate() override;
  void OnDeactivate() override {}
};

}  // namespace Corvel::Multiplication
