/*
 * Tests the sequencer that runs a level's stages one after another, and several of the stages
 * themselves. Every stage sits with a state on its own child of the sequence, and the result of a
 * run decides whether the sequence goes on, back or past a stage. Probes stand between the stages
 * under test and note their name and the time scale, so the list of runs shows both the path and
 * the pace. Stages are added first and the runner last, and then frames pass until the tests
 * compare that list.
 */
#include <deque>

#include <fmt/core.h>

#include "Engine/Async/FrameLoop.h"
#include "Engine/Services/SettingsStore.h"
#include "Game/Analytics/ApplicationTrackers.h"
#include "Game/Infrastructure/States/StateMachine.h"
#include "Game/Levels/BookkeepingStages.h"
#include "Game/Levels/Help.h"
#include "Game/Levels/Sequencers.h"
#include "Game/Levels/TimelineStages.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Player/PlayerStatistics.h"
#include "Support/EngineTest.h"

namespace Corvel::Multiplication {
namespace {

using testing::ElementsAre;

/// Notes each run, and ends it with the next of its results; when they are used up it completes.
struct Probe final : LevelStage {
  // Belongs to the fixture, and has to be set before the probe runs.
  std::vector<std::string>* runs = nullptr;
  std::deque<IStageRunResult> results;

  Task<IStageRunResult> Run() override {
    runs->push_back(fmt::format("{} {}", Owner().name, Frames().timeScale));
    if (results.empty()) co_return StageCompleted();
    const IStageRunResult result = results.front();
    results.pop_front();
    co_return result;
  }
};

class StagesTest : public EngineTest {
 protected:
  // Adds a stage on a new child together with its state. The first one also creates the machine
  // and becomes its initial state, so the order of calls is the order of the level.
  template <class T>
  static Ref<T> Stage(SceneObject& sequence, const std::string& name) {
    auto object = sequence.AddChild(name);
    const auto state = object->Add<State>();
    if (!sequence.Get<StateMachine>()) sequence.Add<StateMachine>()->initialState = state;
    return object->Add<T>();
  }

  void AddProbe(SceneObject& sequence, const std::string& name, std::deque<IStageRunResult> results = {}) {
    auto probe = Stage<Probe>(sequence, name);
    probe->runs = &runs;
    probe->results = std::move(results);
  }

  // The runner is added after the stages, so it finds all of them in place.
  void Run(const SceneManager::Builder& addStages) {
    Build([&](SceneObject& sequence) {
      addStages(sequence);
      sequence.Add<LevelStages>();
      sequence.Add<LevelStagesRunner>();
    });
  }

  static Ref<TimelinePlayer> Lasting(SceneObject& host, float seconds) {
    auto timeline = host.Add<TimelinePlayer>();
    timeline->duration = seconds;
    return timeline;
  }

  std::vector<std::string> runs;
};

TEST_F(StagesTest, ASequenceGoesWhereEachResultSaysAndAtThePaceOfEachStage) {
  // The cancelled first stage has none before it and runs again. The cancelled ResolveTasksStage
  // goes back to Tutorial (1), and on its second run skips the stage named Never.
  Run([&](SceneObject& sequence) {
    AddProbe(sequence, "Tutorial", {StageCanceled()});
    AddProbe(sequence, "Tutorial (1)");
    AddProbe(sequence, "ResolveTasksStage", {StageCanceled(), SkipNextStages()});
    AddProbe(sequence, "Never");
  });
  Step(10);
  // The pace depends on the exact name: Tutorial and ResolveTasksStage run at 1, while Tutorial
  // (1) runs at 1.2.
  EXPECT_THAT(runs, ElementsAre("Tutorial 1", "Tutorial 1", "Tutorial (1) 1.2", "ResolveTasksStage 1",
                                "Tutorial (1) 1.2", "ResolveTasksStage 1"));
}

TEST_F(StagesTest, APauseBetweenTwoStagesHolds) {
  Run([&](SceneObject& sequence) {
    for (const char* name : {"A", "B", "C"}) AddProbe(sequence, name);
  });
  Frames().timeScale = 0;
  // Some stages may have run while the level was built, so the comparison starts from what is
  // there.
  const auto before = runs;
  Step(10);
  EXPECT_EQ(runs, before);
  // The sequence sets a pace for each stage, and must not end a pause by doing so.
  EXPECT_EQ(Frames().timeScale, 0);

  Frames().timeScale = 1;
  Step(5);
  EXPECT_EQ(runs.size(), 3);
}

TEST_F(StagesTest, EitherColliderEndsATouchPromptAndTheDeveloperFlagSkipsWhatFollows) {
  StoredSettings().SetBool("Development_SkipResolveTaskStage", true);
  Ref<WaitForUserInputStage> prompt;
  Run([&](SceneObject& sequence) {
    prompt = Stage<WaitForUserInputStage>(sequence, "Touch");
    prompt->touchableObjects = {sequence.Add<Collider2D>(), sequence.Add<Collider2D>()};
    AddProbe(sequence, "Skipped");
    AddProbe(sequence, "After");
  });
  Step(5);
  EXPECT_TRUE(runs.empty());
  // Touches the second collider; one is enough. With the flag set, the end of the prompt also
  // skips the stage right after it, so only the last probe runs.
  prompt->touchableObjects[1]->pointerDown.Emit({});
  Step(5);
  EXPECT_THAT(runs, ElementsAre("After 1.2"));
}

TEST_F(StagesTest, ATutorialCountsAnEarlyClickAndIsLeftOutInOtherModes) {
  Ref<Button> proceed;
  Run([&](SceneObject& sequence) {
    proceed = sequence.Add<Button>();
    // The first tutorial is for a mode that is not being played. If it ran all the same, its
    // timeline would use up the time allowed below.
    for (const GameMode mode : {GameMode::Custom, GameState::Mode().Value()}) {
      auto tutorial = Stage<TutorialStage>(sequence, "Tutorial");
      tutorial->supportedGameModes = {mode};
      tutorial->proceedButton = proceed;
      tutorial->proceedButtonTimeline = Lasting(tutorial, 1);
    }
    AddProbe(sequence, "After");
  });
  Wait(0.5F);
  proceed->Click();
  Wait(0.3F);
  // At 0.8 seconds the click has been made, but the timeline of one second is still running. At
  // 1.3 the tutorial is over without a second click.
  EXPECT_TRUE(runs.empty());
  Wait(0.5F);
  EXPECT_EQ(runs.size(), 1);
}

TEST_F(StagesTest, ACinematicEndsQuietlyWithItsButtonAndLeavingTheSceneRunsNoFurtherStage) {
  Ref<Button> proceed;
  Run([&](SceneObject& sequence) {
    // The button has a child of its own, so it can be destroyed without the sequence.
    proceed = sequence.AddChild("Proceed")->Add<Button>();
    Stage<CinematicStage>(sequence, "Film")->proceedButton = proceed;
    AddProbe(sequence, "After");
    auto endless = Stage<TimelineStage>(sequence, "Endless");
    endless->timeline = Lasting(endless, 100);
    AddProbe(sequence, "Never");
  });
  // Losing its button ends the film without an error, and the level goes on.
  proceed->Owner().Destroy();
  Step(5);
  // The endless stage is cut off here with most of its 100 seconds left. Its end must not start
  // the next one.
  ReplaceScene();
  Step(5);
  EXPECT_THAT(runs, ElementsAre("After 1.2"));
}

TEST_F(StagesTest, WhatALevelRecordsDependsOnWhetherItIsAReplay) {
  struct Case {
    int sectionId, levelId;
    bool marksTable, resetsOpenings;
  };
  // Each case is compared with this progress of section 2, level 5. The active level and a later
  // one do both. Level 4 of section 2 does neither, while level 6 of section 1 marks the table but
  // keeps the openings, so the two stages cannot share one condition.
  GameState::Progress().SetActiveSectionAndLevel(2, 5, false);
  for (const auto [sectionId, levelId, marks, resets] :
       {Case{2, 5, true, true}, {2, 4, false, false}, {1, 6, true, false}, {3, 1, true, true}}) {
    SCOPED_TRACE(sectionId * 100 + levelId);
    GameState::Statistics().Reset();
    // Taken after the reset, so any difference later comes from the stage and not from the case
    // before.
    const std::string untouched = StoredSettings().GetString(PlayerStatistics::SettingKeyName);
    ApplicationOpeningTracker::SetNumberOfOpenings(7);
    Run([&](SceneObject& sequence) {
      auto mark = Stage<UpdateStatisticsStage>(sequence, "Mark");
      mark->multiplier = 7;
      mark->supportedGameModes = {GameState::Mode().Value()};
      Stage<ResetApplicationOpeningTracker>(sequence, "Reset");
      // Both stages share this base and take the level from it. The indices count from zero, hence
      // the minus one.
      for (const auto& stage : sequence.GetOnChildren<CurrentLevelStage>()) {
        stage->currentSectionIndex = Asset::Create<GlobalIntegerVariable>("Section", sectionId - 1);
        stage->currentLevelIndex = Asset::Create<GlobalIntegerVariable>("Level", levelId - 1);
      }
    });
    Step(3);
    EXPECT_EQ(StoredSettings().GetString(PlayerStatistics::SettingKeyName) != untouched, marks);
    EXPECT_EQ(ApplicationOpeningTracker::NumberOfOpenings(), resets ? 0 : 7);
  }
}

TEST_F(StagesTest, TheHandShowsOnlyAfterAnUnbrokenDelayAndNeverAgainOnceFollowed) {
  Ref<LevelActionHelpPointer> help;
  // Makes new assets and objects on each call, so after the restart only the stored status
  // connects the two levels.
  const auto buildLevel = [&] {
    Run([&](SceneObject& sequence) {
      help = sequence.Add<LevelActionHelpPointer>();
      help->state = Asset::Create<SettingsHelpActionStatusVariable>("Hint");
      help->isVisible = sequence.Add<LocalBoolVariable>(true);
      help->touchableObject = sequence.Add<Collider2D>();
      help->handPointer = sequence.AddChild("Hand");
      help->idleTimeline = Lasting(help->handPointer, 1);
      Stage<EnableHelpForUIActionStage>(sequence, "Help")->state = help->state;
    });
  };
  buildLevel();
  Wait(2);
  // Even a short break starts the delay again. Four seconds in all have passed at the next check,
  // but only two since the break, and the hand appears within the third.
  help->isVisible->SetValue(false);
  help->isVisible->SetValue(true);
  Wait(2);
  EXPECT_FALSE(help->handPointer->IsActive());
  Wait(1);
  EXPECT_TRUE(help->handPointer->IsActive());
  // Following the hint hides the hand at once.
  help->touchableObject->pointerDown.Emit({});
  EXPECT_FALSE(help->handPointer->IsActive());

  Restart();
  buildLevel();
  // Longer than the three seconds that were enough before. The stage that enables the help is part
  // of this level too, and must not bring back a hint already followed.
  Wait(4);
  EXPECT_FALSE(help->handPointer->IsActive());
}

}  // namespace
}  // namespace Corvel::Multiplication
