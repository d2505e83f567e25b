/*
 * Uses the development menu of a test build as a tester would: opening it, jumping to a level,
 * setting coins and wiping the saved game. The menu's button is hidden in a normal launch and
 * needs a double tap in a pre-release one. Lasting effects are checked after a restart, so they
 * must come from storage and not from memory.
 */
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/InputField.h"
#include "Game/Game.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Player/PlayerState.h"
#include "Game/Player/PlayerStatistics.h"
#include "Support/ParentsJourney.h"

namespace Corvel::Multiplication {
namespace {

class DevelopmentMenuJourney : public ParentsJourney {
 protected:
  void LaunchTestBuild() { LaunchAtMap({.settings = {{"releaseType", "PreRelease"}}}); }

  void DoubleTap(const std::string& name) {
    Press(name);
    game->Tap(name);
    game->Wait(1);
  }

  void OpenMenu() {
    LaunchTestBuild();
    DoubleTap("DevelopmentButton");
  }

  void Select(const std::string& dropdown, const std::string& label) {
    Press(dropdown);
    // The targets are read after the dropdown has been opened, and the label has to be among those
    // on screen.
    const auto targets = game->Look().targets;
    game->Tap(std::ranges::find(targets, label, &Playtest::SeenTarget::label)->pixel);
  }
};

TEST_F(DevelopmentMenuJourney, ABuildForThePublicHasNone) {
  LaunchAtMap();
  EXPECT_FALSE(Root().Find("Controls/Development/DevelopmentButton")->IsActive());
}

TEST_F(DevelopmentMenuJourney, OnlyADoubleTapOpensIt) {
  LaunchTestBuild();
  Press("DevelopmentButton");
  // A second's pause separates this tap from the next ones, so it must not count as half of a
  // double tap.
  game->Wait(1);
  EXPECT_FALSE(CanTap("JumpButton"));
  DoubleTap("DevelopmentButton");
  EXPECT_TRUE(CanTap("JumpButton"));
}

TEST_F(DevelopmentMenuJourney, TheJumpMarksEveryLevelBeforeTheChosenOne) {
  OpenMenu();
  Select("SectionDropdown", "3");
  Select("LevelDropdown", "2");
  Press("JumpButton");
  WaitUntil("the map", [&] { return CanTap("Point2"); });

  game->Restart();
  // Section 3 and level 2 make the code 302.
  EXPECT_EQ(GameState::Progress().ActiveLevelCode(), 302);
  const PlayerStatistics& statistics = GameState::Statistics();
  EXPECT_GT(statistics.HistoryOf(2, 9).NumberOfRealCorrectAnswers(), 0);
  EXPECT_GT(statistics.HistoryOf(10, 3).NumberOfRealCorrectAnswers(), 0);
  // This fact belongs to no level before the chosen one, so the jump must not invent a history for
  // it.
  EXPECT_EQ(statistics.HistoryOf(10, 9).NumberOfRealCorrectAnswers(), 0);
}

TEST_F(DevelopmentMenuJourney, OnlyAWholeNumberInRangeChangesTheCoinsAndAWipeLeavesNothing) {
  OpenMenu();
  // The first amount is accepted and the others must leave it at 250. The last is one more than
  // the largest signed 32-bit number.
  for (const char* amount : {"250", "", "-1", "1.5", "12x", "2147483648"}) {
    Root().GetBelow<InputField>()->SetValue(amount);
    game->Tap("SetCoinsButton");
    EXPECT_EQ(Game::Instance().Player().Gold().Value(), 250) << amount;
  }

  Press("WipeButton");
  EXPECT_FALSE(game->IsRunning());
  game->Restart();
  EXPECT_EQ(game->Stored("player_state"), std::nullopt);
  // The wipe also clears the count of openings, so the restart counts as the first.
  EXPECT_EQ(game->Stored("App.NumberOfOpenings"), "1");
}

}  // namespace
}  // namespace Corvel::Multiplication
