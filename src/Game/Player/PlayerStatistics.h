#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Game/Player/StatisticsData.h"

namespace Corvel::Multiplication {

/// The child's first answers, fact by fact, saved after every answer. Reviews and the parents' views read it.
class PlayerStatistics final {
 public:
  static constexpr const char* SettingKeyName = "Statistics";

  explicit PlayerStatistics(StatisticsData state) : state_(std::move(state)) {}
  static PlayerStatistics Load();

  const std::vector<AnswerHistoryItem>& History() const { return state_.AnswersHistory(); }
  const AnswerHistoryItem& HistoryOf(int multiplier1, int multiplier2) const;

  void OnAnsweredCorrectly(int multiplier1, int multiplier2);
  void OnAnsweredIncorrectly(int multiplier1, int multiplier2);
  /// Does not save, so that a whole table can be marked with one write.
  void MarkHistoryItemAsAnswered(int multiplier1, int multiplier2);
  void SaveChanges() const;
  /// Saves once, after all the answers that `record` gives, and not after each.
  void WithOneSave(const std::function<void()>& record);
  void Reset();

 private:
  StatisticsData state_;
  bool savingLater_ = false;
};

}  // namespace Corvel::Multiplication
