/*
 * Holds one history item for each fact in a flat table whose index stands for the two factors. The
 * constructor fills all 169 places, so FromJson only replaces those that the stored array has.
 */
#include "Game/Player/StatisticsData.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Corvel::Multiplication {
namespace {

// Reverses GetItemIndexFor: index 43 gives 43 / 13 = 3 and 43 % 13 = 4, the fact 3 × 4. A stored
// item gets its fact from its position, so another row length would hand saved histories to other
// facts.
Fact FactAt(int index) {
  return {index / StatisticsData::OneDimensionSize, index % StatisticsData::OneDimensionSize};
}

}  // namespace

StatisticsData::StatisticsData() {
  for (int index = 0; index < Size; ++index) answersHistory_.emplace_back(FactAt(index));
}

StatisticsData StatisticsData::FromJson(const Json& json) {
  const auto& items = json.at("answersHistory").get_ref<const Json::array_t&>();
  StatisticsData data;
  for (int index = 0; index < Size && index < std::ssize(items); ++index) {
    // A null leaves the fresh item in place.
    if (items[index].is_null()) continue;
    data.answersHistory_[index] = AnswerHistoryItem::FromJson(FactAt(index), items[index]);
  }
  return data;
}

Json StatisticsData::ToJson() const {
  Json json;
  Json& items = json["answersHistory"];
  for (const AnswerHistoryItem& item : answersHistory_) items.push_back(item.ToJson());
  return json;
}

int StatisticsData::GetItemIndexFor(int multiplier1, int multiplier2) {
  if (!IsFactor(multiplier1) || !IsFactor(multiplier2)) {
    throw std::out_of_range(fmt::format("{} × {} is not in the tables", multiplier1, multiplier2));
  }
  return multiplier1 * OneDimensionSize + multiplier2;
}

AnswerHistoryItem& StatisticsData::GetItemFor(int multiplier1, int multiplier2) {
  return answersHistory_[GetItemIndexFor(multiplier1, multiplier2)];
}

}  // namespace Corvel::Multiplication
