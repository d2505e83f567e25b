#pragma once

#include "Engine/Core/Json.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

struct LevelProgressStateData {
  int activeSectionId = 1;
  int previousActiveSectionId = 1;
  int activeLevelId = 1;
  int previuosActiveLevelId = 1;

  static LevelProgressStateData FromJson(const Json& json);
  Json ToJson() const;
};

/// The next level to play, and the one that was next before it so that the map can show the move. Ids count
/// from 1, and may lie beyond the plan of the current mode. Every change is saved at once.
class LevelsProgressState final {
 public:
  static constexpr const char* SettingKeyName = "levels_progress";

  explicit LevelsProgressState(LevelProgressStateData data) : data_(data) {}
  static LevelsProgressState Load();

  int ActiveSectionId() const { return data_.activeSectionId; }
  int ActiveLevelId() const { return data_.activeLevelId; }
  int PreviuosActiveSectionId() const { return data_.previousActiveSectionId; }
  int PreviuosActiveLevelId() const { return data_.previuosActiveLevelId; }
  int ActiveLevelCode() const;

  /// With `safe`, a position before the active one is ignored.
  void SetActiveSectionAndLevel(int sectionId, int levelId, bool safe);
  void ResetPreviuosActiveData();
  void Reset();

 private:
  void Change(LevelProgressStateData data);

  LevelProgressStateData data_;
};

}  // namespace Corvel::Multiplication
