#pragma once

#include <map>

#include "Game/Infrastructure/Variables/SettingsVariable.h"

namespace Corvel::Multiplication {

/// What a candy is worth in each section, the first time that it is won.
class CoinsAmountPerSectionMapAsset final : public Asset {
 public:
  /// By section id.
  std::map<int, int> coinsPerSectionMap;

  /// Throws for a section that is not listed.
  int GetCoinsAmountFor(int sectionId) const { return coinsPerSectionMap.at(sectionId); }
};

/// Pays the section's amount for an action beyond all that were paid before, and one coin for any other.
class CandyCoinsAmountProviderAsset final : public Asset {
 public:
  Ref<CoinsAmountPerSectionMapAsset> coinsAmountMap;
  Ref<GlobalIntegerVariable> currentSectionIndex;
  Ref<GlobalIntegerVariable> currentLevelIndex;
  Ref<GlobalIntegerVariable> currentActionIndex;
  Ref<SettingsIntegerVariable> latestActionIndexCode;

  int GetCoinsAmount() const {
    return IsFirstVisit() ? coinsAmountMap->GetCoinsAmountFor(CurrentSectionId()) : 1;
  }

  void OnCoinsWithdraw() const {
    if (IsFirstVisit()) latestActionIndexCode->SetValue(ActionCode());
  }

 private:
  int CurrentSectionId() const { return currentSectionIndex->Value() + 1; }
  int CurrentLevelId() const { return currentLevelIndex->Value() + 1; }
  int CurrentActionId() const { return currentActionIndex->Value() - 1; }
  /// It is stored, and keeps its order up to nine levels a section and ten actions a level.
  int ActionCode() const { return CurrentSectionId() * 100 + CurrentLevelId() * 10 + CurrentActionId(); }
  bool IsFirstVisit() const { return latestActionIndexCode->Value() < ActionCode(); }
};

}  // namespace Corvel::Multiplication
