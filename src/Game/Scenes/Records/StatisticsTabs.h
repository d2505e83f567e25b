#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

class AnswerHistoryItem;

/// One way to fill the statistics table. It sits on the toggle that chooses it.
class StatisticsTab : public Component {
 public:
  /// By index in the answer history. Empty for a fact that has not been met.
  std::string GetCellValueAt(int index) const;

 private:
  virtual std::string Describe(const AnswerHistoryItem& item) const = 0;
};

class ErrorPercentageStatisticsTab final : public StatisticsTab {
  std::string Describe(const AnswerHistoryItem& item) const override;
};

class LastAnswerDateStatisticsTab final : public StatisticsTab {
  std::string Describe(const AnswerHistoryItem& item) const override;
};

class LastAnswerWasCorrectStatisticsTab final : public StatisticsTab {
  std::string Describe(const AnswerHistoryItem& item) const override;
};

class NumberOfCorrectAnswersStatisticsTab final : public StatisticsTab {
  std::string Describe(const AnswerHistoryItem& item) const override;
};

class NumberOfErrorsStatisticsTab final : public StatisticsTab {
  std::string Describe(const AnswerHistoryItem& item) const override;
};

/// Counts only real answers, not marks.
class NumberOfCorrectAndErrorAnswersStatisticsTab final : public StatisticsTab {
  std::string Describe(const AnswerHistoryItem& item) const override;
};

class NumberOfCorrectAnswersInRowStatisticTab final : public StatisticsTab {
  std::string Describe(const AnswerHistoryItem& item) const override;
};

}  // namespace Corvel::Multiplication
