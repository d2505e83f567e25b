/*
 * Records answers in the table of facts and writes the whole table to stored settings. Both answer
 * methods end in SaveChanges, which does nothing while savingLater_ is set; WithOneSave sets it
 * around its callback, so a batch costs a single write.
 */
#include "Game/Player/PlayerStatistics.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/ScopeGuard.h"
#include "Game/Player/StoredRecord.h"

namespace Corvel::Multiplication {
namespace {

constexpr StoredRecord Record{PlayerStatistics::SettingKeyName, StoredRecord::Form::Plain};

}  // namespace

PlayerStatistics PlayerStatistics::Load() {
  return PlayerStatistics(Record.Load<StatisticsData>());
}

const AnswerHistoryItem& PlayerStatistics::HistoryOf(int multiplier1, int multiplier2) const {
  // GetItemIndexFor throws for a factor outside the tables, so the unchecked index stays in range.
  return History()[StatisticsData::GetItemIndexFor(multiplier1, multiplier2)];
}

void PlayerStatistics::OnAnsweredCorrectly(int multiplier1, int multiplier2) {
  AnswerHistoryItem& item = state_.GetItemFor(multiplier1, multiplier2);
  item.OnAnsweredCorrectly();
  if (IsSpecialCaseMultiplier(multiplier1) || IsSpecialCaseMultiplier(multiplier2)) item.MarkAsAnswered();
  SaveChanges();
}

void PlayerStatistics::OnAnsweredIncorrectly(int multiplier1, int multiplier2) {
  state_.GetItemFor(multiplier1, multiplier2).OnAnsweredIncorrectly();
  SaveChanges();
}

void PlayerStatistics::MarkHistoryItemAsAnswered(int multiplier1, int multiplier2) {
  state_.GetItemFor(multiplier1, multiplier2).MarkAsAnswered();
}

void PlayerStatistics::SaveChanges() const {
  if (!savingLater_) Record.SaveAndFlush(state_.ToJson());
}

void PlayerStatistics::WithOneSave(const std::function<void()>& record) {
  {
    savingLater_ = true;
    // The guard clears the flag even when `record` throws; otherwise later answers would not be
    // saved. After a throw the save below is skipped, and the answers wait in memory for the next
    // one.
    const ScopeGuard resume([this] { savingLater_ = false; });
    record();
  }
  SaveChanges();
}

void PlayerStatistics::Reset() {
  state_ = StatisticsData();
  SaveChanges();
}

}  // namespace Corvel::Multiplication
