#pragma once

#include <vector>

#include "Game/Player/AnswerHistoryItem.h"

namespace Corvel::Multiplication {

/// The history of every fact from 0 × 0 to 12 × 12, row by row.
class StatisticsData final {
 public:
  static constexpr int OneDimensionSize = LargestFactor + 1;
  static constexpr int Size = OneDimensionSize * OneDimensionSize;

  StatisticsData();

  /// A table that is short keeps the items that it has.
  static StatisticsData FromJson(const Json& json);
  Json ToJson() const;

  /// Throws for a factor outside the tables.
  static int GetItemIndexFor(int multiplier1, int multiplier2);
  AnswerHistoryItem& GetItemFor(int multiplier1, int multiplier2);

  const std::vector<AnswerHistoryItem>& AnswersHistory() const { return answersHistory_; }

 private:
  std::vector<AnswerHistoryItem> answersHistory_;
};

}  // namespace Corvel::Multiplication
