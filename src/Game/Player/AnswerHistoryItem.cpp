/*
 * Counts the answers to one fact and converts the counts to and from JSON. Marks add to the
 * correct answers in the totals, but leave the row and the errors alone. One answer or mark of
 * either kind makes the fact studied, a state on which ErrorPercentage and MarkAsAnswered depend.
 */
#include "Game/Player/AnswerHistoryItem.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "Game/Player/StoredRecord.h"

namespace Corvel::Multiplication {
namespace {

/// Low enough that the counts of an item can be added up.
constexpr int LargestCount = 500'000'000;

// A stored -5 becomes 0. Three counts at the limit add up to 1,500,000,000, which still fits a
// 32-bit int.
int Count(const Json& item, const char* key) {
  return std::clamp(WholeNumberOr(item, key, 0), 0, LargestCount);
}

}  // namespace

AnswerHistoryItem AnswerHistoryItem::FromJson(Fact fact, const Json& json) {
  AnswerHistoryItem item(fact);
  item.numberOfCorrectAnswers_ = Count(json, "numberOfCorrectAnswers");
  item.numberOfMarkedAnswers_ = Count(json, "numberOfMarkedAnswers");
  item.numberOfErrors_ = Count(json, "numberOfErrors");
  item.lastAnswerWasCorrect_ = json.value("lastAnswerWasCorrect", true);
  item.numberOfCorrectAnswersInRow_ = Count(json, "numberOfCorrectAnswersInRow");
  // Without a stored date the item keeps its initial DateTime::MaxValue().
  if (json.contains("lastAnswerDate")) {
    item.lastAnswerDate_ = UDateTime::FromText(json.at("lastAnswerDate").value("_dateTime", ""));
  }
  return item;
}

Json AnswerHistoryItem::ToJson() const {
  Json json;
  json["numberOfCorrectAnswers"] = numberOfCorrectAnswers_;
  json["numberOfMarkedAnswers"] = numberOfMarkedAnswers_;
  json["numberOfErrors"] = numberOfErrors_;
  json["lastAnswerWasCorrect"] = lastAnswerWasCorrect_;
  json["numberOfCorrectAnswersInRow"] = numberOfCorrectAnswersInRow_;
  json["lastAnswerDate"]["_dateTime"] = lastAnswerDate_.ToText();
  return json;
}

int AnswerHistoryItem::ErrorPercentage() const {
  if (!StudiedProblem()) return 0;
  // The 64-bit product is needed because 100 times the errors would overflow a 32-bit int from
  // 21,474,837 errors on. One error in 3 answers gives 33.
  return static_cast<int>(std::int64_t{100} * numberOfErrors_ / TotalNumberOfAnswers());
}

bool AnswerHistoryItem::HasEasyMultiplier() const {
  const auto [first, second] = fact_;
  if (IsSpecialCaseMultiplier(first) || IsSpecialCaseMultiplier(second)) return true;
  // Beside an 11 the other factor may be at most 9: 11 × 9 adds up to 20 and is easy, 11 × 11 to
  // 22 and is not.
  return (first == 11 || second == 11) && first + second <= 20;
}

void AnswerHistoryItem::OnAnsweredCorrectly() {
  SetLastAnswer(true);
  ++numberOfCorrectAnswersInRow_;
  ++numberOfCorrectAnswers_;
}

void AnswerHistoryItem::OnAnsweredIncorrectly() {
  SetLastAnswer(false);
  numberOfCorrectAnswersInRow_ = 0;
  ++numberOfErrors_;
}

void AnswerHistoryItem::MarkAsAnswered() {
  // Checked before the increment, which would make the fact studied. Only the first mark of an
  // unstudied fact sets the date, so a mark never replaces the outcome of a real answer.
  if (!StudiedProblem()) SetLastAnswer(true);
  ++numberOfMarkedAnswers_;
}

void AnswerHistoryItem::SetLastAnswer(bool correct) {
  lastAnswerWasCorrect_ = correct;
  lastAnswerDate_ = UDateTime(DateTime::Now());
}

}  // namespace Corvel::Multiplication
