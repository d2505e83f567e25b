/*
 * Turns one item of the answer history into the text of a table cell. `GetCellValueAt` looks the
 * item up and handles unmet facts for all tabs, and each tab's `Describe` only formats.
 */
#include "Game/Scenes/Records/StatisticsTabs.h"

#include <fmt/core.h>

#include "Game/Player/GameState.h"
#include "Game/Player/PlayerStatistics.h"

namespace Corvel::Multiplication {

std::string StatisticsTab::GetCellValueAt(int index) const {
  const AnswerHistoryItem& item = GameState::Statistics().History().at(static_cast<std::size_t>(index));
  // `Describe` is reached only for a studied fact, so no tab has to deal with a missing last
  // answer.
  return item.StudiedProblem() ? Describe(item) : "";
}

std::string ErrorPercentageStatisticsTab::Describe(const AnswerHistoryItem& item) const {
  return std::to_string(item.ErrorPercentage());
}

std::string LastAnswerDateStatisticsTab::Describe(const AnswerHistoryItem& item) const {
  const CivilTime time = item.LastAnswerDate().Civil();
  // The month comes before the day, and the padding keeps the width even: 9:07 becomes 09:07.
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}", time.month, time.day, time.year, time.hour,
                     time.minute);
}

std::string LastAnswerWasCorrectStatisticsTab::Describe(const AnswerHistoryItem& item) const {
  return item.LastAnswerWasCorrect() ? "True" : "False";
}

std::string NumberOfCorrectAnswersStatisticsTab::Describe(const AnswerHistoryItem& item) const {
  return std::to_string(item.NumberOfCorrectAnswers());
}

std::string NumberOfErrorsStatisticsTab::Describe(const AnswerHistoryItem& item) const {
  return std::to_string(item.NumberOfErrors());
}

std::string NumberOfCorrectAndErrorAnswersStatisticsTab::Describe(const AnswerHistoryItem& item) const {
  // The first figure can differ from the one in `NumberOfCorrectAnswersStatisticsTab`, which reads
  // another count.
  return fmt::format("{}/{}", item.NumberOfRealCorrectAnswers(), item.NumberOfErrors());
}

std::string NumberOfCorrectAnswersInRowStatisticTab::Describe(const AnswerHistoryItem& item) const {
  return fmt::format("{}/{}", item.NumberOfCorrectAnswers(), item.NumberOfCorrectAnswersInRow());
}

}  // namespace Corvel::Multiplication
