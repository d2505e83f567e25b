/*
 * Runs the trackers in a loaded game and reads back what they report as scenes change. Trackers
 * that must see several scenes sit on the stage, which outlives a scene change, while the scenes
 * themselves are registered empty. Time comes from stepped frames, so durations and frame rates
 * can be foretold.
 */
#include "Content/Assets/Variables.h"
#include "Content/Assets/Wardrobe.h"
#include "Engine/Async/FrameLoop.h"
#include "Game/Analytics/PerformanceMetrics.h"
#include "Game/Analytics/SceneTrackers.h"
#include "Game/Game.h"
#include "Game/Inventory/Inventory.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Player/PlayerState.h"
#include "Support/EngineTest.h"
#include "Support/LoadGame.h"

using namespace Content;
using namespace testing;

namespace {

class TrackersTest : public EngineTest {
 protected:
  TrackersTest() { LoadGame(); }

  // The step after the load gives the trackers a frame in which to notice the new scene.
  void Open(const std::string& scene) {
    SceneManager::Instance().Register({scene}, [](SceneObject&) {});
    SceneManager::Instance().Load({scene});
    Step();
  }

  /// One property of each event of that name.
  std::vector<std::string> Sent(const std::string& event, const std::string& property) const {
    std::vector<std::string> values;
    for (const auto& properties : analytics->Named(event)) values.push_back(properties.At(property));
    return values;
  }

  static SceneObject& Kept() { return SceneManager::Instance().Stage(); }
};

TEST_F(TrackersTest, LevelsAreReportedWithoutPausesAndConvertOnlyAtTheFirstPlay) {
  Kept().Add<LevelsAnalyticsTracker>()->tracker = {
      "Tracker", [](SceneObject& root) {
        auto tracker = root.Add<LevelAnalyticTracker>();
        tracker->currentSectionIndex = Variables::SelectedSectionIndex();
        tracker->currentLevelIndex = Variables::SelectedLevelIndex();
        tracker->lastRunningLevelCompletedSuccessfully = Variables::LastLevelCompleted();
        // One variable serves for both sound settings, as this test doesn't look at them.
        tracker->musicIsOn = tracker->soundFxIsOn = Variables::MusicOn();
        return tracker;
      }};
  const auto play = [&](int sectionIndex, int levelIndex) {
    Variables::SelectedSectionIndex()->SetValue(sectionIndex);
    Variables::SelectedLevelIndex()->SetValue(levelIndex);
    Open("Level");
  };
  // Progress counts from 1 but the selected indices from 0, so play(1, 0) is level 2.1, the active
  // one and thus no replay.
  GameState::Progress().SetActiveSectionAndLevel(2, 1, false);

  play(1, 0);
  Wait(1);
  // With time stopped the next second doesn't count, so the reported duration stays near 1 instead
  // of 2.
  Frames().timeScale = 0;
  Wait(1);
  // Set once, yet just the first run is reported as completed, so the flag must not carry over
  // into the next run.
  Variables::LastLevelCompleted()->SetValue(true);
  play(0, 2);
  play(0, -1);
  // A level's completion is reported when its scene is left, so the last run needs this change of
  // scene.
  Open("Map");

  EXPECT_THAT(Sent("LevelStarted", "levelId"), ElementsAre("2.1", "1.3", "0.1"));
  EXPECT_THAT(Sent("LevelStarted", "isReplay"), ElementsAre("False", "True", "True"));
  EXPECT_THAT(Sent("LevelCompleted", "completed"), ElementsAre("True", "False", "False"));
  EXPECT_NEAR(std::stof(Sent("LevelCompleted", "duration").at(0)), 1, 0.02);
  // The conversion event drops the dot from the level id and has no properties; the replay of 1.3
  // sends none.
  EXPECT_THAT(conversionAnalytics->Named("level21"), ElementsAre(IsEmpty()));
  EXPECT_THAT(conversionAnalytics->Named("level13"), IsEmpty());
  EXPECT_THAT(analytics->Named("level21"), IsEmpty());
}

TEST_F(TrackersTest, APurchaseIsReportedAtOnceAndANewLookAtTheMap) {
  const auto crown = WardrobeItem("hat-crown");
  Game::Instance().Player().AddGold(crown->price);
  Game::Instance().Player().PurchaseItem(*crown);
  EXPECT_THAT(analytics->Summaries(),
              ElementsAre(AllOf(StartsWith("ItemPurchased"), HasSubstr("hat-crown"))));

  // This visit takes place before the look changes, the one to the album after it; the change is
  // reported at the next map and not again at the one after that.
  Open("Map");
  Game::Instance().Inventory().SelectItem(crown);
  Open("Album");
  EXPECT_THAT(analytics->Named("LookChanged"), IsEmpty());
  Open("Map");
  Open("Map");
  EXPECT_THAT(Sent("LookChanged", "hatId"), ElementsAre(crown->ItemId()));
}

TEST_F(TrackersTest, AScreenReportsTheTimeOfAllItsVisits) {
  const auto screen = Build([](SceneObject& o) { o.Add<AnalyticsTimerComponent>()->namePrefix = "Shop"; });
  for (const bool open : {true, false, true, false}) {
    screen->SetActive(open);
    Wait(1);
  }
  EXPECT_THAT(analytics->Named("ShopOpened"), SizeIs(2));
  // The second closing carries the sum of both one-second visits.
  EXPECT_NEAR(std::stof(Sent("ShopClosed", "duration").at(1)), 2, 0.05);
}

TEST_F(TrackersTest, LoadTimeNeedsAStartAndFrameRateAWholeSample) {
  Kept().Add<PerformanceMetricsLoadingProgress>()->targetedScenes = {{"map"}};
  Kept().Add<PerformanceMetricsFPS>()->targetedScenes = {{"map"}};
  // No loading scene came before this map, so there is no load time, and one second is too short
  // for a frame rate.
  Open("map");
  Wait(1);
  Open("LoadingProgressScene");
  // With the frame stepped by Open this makes 150 frames, which at 60 a second are 2500 ms.
  Step(149);
  Open("map");
  Wait(3);
  EXPECT_THAT(analytics->Summaries(), ElementsAre("PerfomanceMetrics name: mapLoaded, timems: 2500",
                                                  "PerfomanceMetrics name: mapFPS, timems: 60"));
}

}  // namespace
