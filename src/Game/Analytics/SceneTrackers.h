#pragma once

#include <string>

#include "Engine/Scene/Template.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Infrastructure/Variables/Variable.h"

// Components that report a level's or a screen's beginning and end. Durations are in game time, so a pause
// does not count.

namespace Corvel::Multiplication {

class LevelAnalyticTracker final : public BaseComponent {
 public:
  Ref<GlobalIntegerVariable> currentSectionIndex;
  Ref<GlobalIntegerVariable> currentLevelIndex;
  /// Cleared here, and set by the level's last stage.
  Ref<GlobalBoolVariable> lastRunningLevelCompletedSuccessfully;
  Ref<GlobalBoolVariable> musicIsOn;
  Ref<GlobalBoolVariable> soundFxIsOn;

 private:
  void OnActivate() override;
  void Update() override;
  void OnDeactivate() override;

  float duration_ = 0;
  std::string levelId_;
  bool isReplay_ = false;
};

/// Gives every level scene a tracker of its own. It belongs on an object that is kept.
class LevelsAnalyticsTracker final : public ReactiveBaseComponent {
 public:
  Template<LevelAnalyticTracker> tracker;

 private:
  void OnActivate() override;
};

/// Sends `namePrefix` with "Opened" and with "Closed". The duration is that of all visits so far.
class AnalyticsTimerComponent final : public BaseComponent {
 public:
  std::string namePrefix;

 private:
  void OnActivate() override;
  void Update() override;
  void OnDeactivate() override;

  float duration_ = 0;
};

}  // namespace Corvel::Multiplication
