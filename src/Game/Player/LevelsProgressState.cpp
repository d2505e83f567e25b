/*
 * Keeps the active section and level together with the pair that was active before, as one
 * encrypted record. Updates go through Change, which replaces all four ids and saves at once, so
 * memory and record stay in step.
 */
#include "Game/Player/LevelsProgressState.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Game/Player/StoredRecord.h"
#include "Game/Problems/LevelDescriptor.h"

namespace Corvel::Multiplication {
namespace {

constexpr StoredRecord Record{LevelsProgressState::SettingKeyName, StoredRecord::Form::Encrypted};

/// Low enough that a level's code cannot overflow.
constexpr int LargestId = 1'000'000;

// A stored 0 becomes 1, and 2,000,000 becomes 1,000,000.
int Id(const Json& json, const char* key) {
  return std::clamp(WholeNumberOr(json, key, 1), 1, LargestId);
}

}  // namespace

LevelProgressStateData LevelProgressStateData::FromJson(const Json& json) {
  // The keys must match those in ToJson letter for letter, including "previuos", or saved ids
  // would no longer be found.
  return {Id(json, "activeSectionId"), Id(json, "previousActiveSectionId"), Id(json, "activeLevelId"),
          Id(json, "previuosActiveLevelId")};
}

Json LevelProgressStateData::ToJson() const {
  return {{"activeSectionId", activeSectionId},
          {"previousActiveSectionId", previousActiveSectionId},
          {"activeLevelId", activeLevelId},
          {"previuosActiveLevelId", previuosActiveLevelId}};
}

LevelsProgressState LevelsProgressState::Load() {
  return LevelsProgressState(Record.Load<LevelProgressStateData>());
}

int LevelsProgressState::ActiveLevelCode() const {
  return LevelDescriptor{ActiveSectionId(), ActiveLevelId()}.AsSingleDigitNumber();
}

void LevelsProgressState::SetActiveSectionAndLevel(int sectionId, int levelId, bool safe) {
  // With `safe`, progress never goes back: at level 4, a call for level 3 of the same section
  // changes nothing. A call for the active level itself passes, and makes the previous pair equal
  // to it.
  if (safe && LevelDescriptor{sectionId, levelId} < LevelDescriptor{ActiveSectionId(), ActiveLevelId()}) {
    return;
  }
  Change({.activeSectionId = sectionId,
          .previousActiveSectionId = ActiveSectionId(),
          .activeLevelId = levelId,
          .previuosActiveLevelId = ActiveLevelId()});
}

void LevelsProgressState::ResetPreviuosActiveData() {
  // Setting the active pair again copies it into the previous one: active 2/5 with previous 2/4
  // becomes 2/5 for both.
  SetActiveSectionAndLevel(ActiveSectionId(), ActiveLevelId(), false);
}

void LevelsProgressState::Reset() {
  Change({});
}

void LevelsProgressState::Change(LevelProgressStateData data) {
  data_ = data;
  Record.SaveAndFlush(data_.ToJson());
}

}  // namespace Corvel::Multiplication
