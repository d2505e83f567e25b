/*
 * Reports when levels and screens begin and end, by following the activation of components. A kept
 * component creates a level tracker for each level scene that loads. That tracker works out its
 * level on activation, adds up frame times and reports the result on deactivation. The screen
 * timer works the same way with a name prefix.
 */
#include "Game/Analytics/SceneTrackers.h"

#include <fmt/core.h>

#include "Engine/Async/FrameLoop.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/Infrastructure/Extensions/StringExtensions.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"

namespace Corvel::Multiplication {

void LevelAnalyticTracker::OnActivate() {
  // Cleared at the start, so a level left early is not reported with the previous level's success.
  lastRunningLevelCompletedSuccessfully->SetValue(false);

  // The stored indexes count from zero: 1 and 5 give "2.6". Section 0 with level index -1 gives
  // (1, 0), which becomes "0.1".
  std::pair level(currentSectionIndex->Value() + 1, currentLevelIndex->Value() + 1);
  // What comes before the first level counts as a section of its own.
  if (level == std::pair(1, 0)) level = {0, 1};
  const LevelsProgressState& progress = GameState::Progress();
  levelId_ = fmt::format("{0}.{1}", level.first, level.second);
  // Pairs compare by section first, so 1.9 comes before 2.1. The answer is kept for the closing
  // event, as progress may have moved on by then.
  isReplay_ = level < std::pair(progress.ActiveSectionId(), progress.ActiveLevelId());

  AppAnalytics::Levels::LevelStarted(levelId_, isReplay_, musicIsOn->Value(), soundFxIsOn->Value());
}

void LevelAnalyticTracker::Update() {
  duration_ += Frames().deltaTime;
}

void LevelAnalyticTracker::OnDeactivate() {
  AppAnalytics::Levels::LevelCompleted(levelId_, isReplay_, musicIsOn->Value(), soundFxIsOn->Value(),
                                       duration_, lastRunningLevelCompletedSuccessfully->Value());
}

void LevelsAnalyticsTracker::OnActivate() {
  subscriptions += SceneManager::Instance().sceneLoaded.Subscribe([this](const SceneReference& scene) {
    constexpr std::string_view Prefix = "level";
    // Ignores case and looks at the beginning only. A shorter scene name is compared whole and
    // does not match.
    if (StringExtensions::EqualsIgnoringCase(scene.name.substr(0, Prefix.size()), Prefix)) {
      tracker.Instantiate();
    }
  });
}

void AnalyticsTimerComponent::OnActivate() {
  AppAnalytics::Workflow::OnScreenOpened(namePrefix + "Opened");
}

void AnalyticsTimerComponent::Update() {
  duration_ += Frames().deltaTime;
}

void AnalyticsTimerComponent::OnDeactivate() {
  AppAnalytics::Workflow::OnScreenClosed(namePrefix + "Closed", duration_);
}

}  // namespace Corvel::Multiplication
