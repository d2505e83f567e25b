/*
 * Checks that the player's answers and progress show up correctly in the multiplication grid, the
 * parents' statistics and the photo album. Each test starts from the start screen in the x12 mode,
 * changes the shared GameState directly or by playing, and only then opens the scene that shows
 * it. What is seen is read back as short texts, made of the name of an object and what is written
 * on it.
 */
#include <fmt/core.h>

#include "Content/Assets/SharedAsset.h"
#include "Content/Rewards/StatisticsTable.h"
#include "Content/Vocabulary/Shapes.h"
#include "Game/Player/GameMode.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Player/PlayerStatistics.h"
#include "Game/Scenes/Records/PhotoAlbum.h"
#include "Support/Child.h"

using namespace Content;

namespace {

class RecordsJourney : public Child {
 protected:
  RecordsJourney() {
    Launch();
    WaitForScene("StartPlaying");
    GameState::Mode().SetValue(GameMode::x12);
  }

  void Open(const std::string& scene) {
    game->Load(scene);
    game->Wait(1.5F);
  }

  /// 3 × 12 is right, wrong, right and right; 5 × 2 is only marked; 7 × 8 is only wrong.
  static void RecordAnswers() {
    PlayerStatistics& statistics = GameState::Statistics();
    statistics.OnAnsweredCorrectly(3, 12);
    statistics.OnAnsweredIncorrectly(3, 12);
    statistics.OnAnsweredCorrectly(3, 12);
    statistics.OnAnsweredCorrectly(3, 12);
    statistics.MarkHistoryItemAsAnswered(5, 2);
    statistics.OnAnsweredIncorrectly(7, 8);
  }

  // Gives the rest of each name together with its text: an object "Mark_3x12" that shows 36
  // becomes "3x12 36". Objects without text are left out, so an unanswered field of the grid does
  // not appear. On the way each text found is also checked for fitting its place.
  std::vector<std::string> TextsNamed(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& seen : game->Look().texts) {
      if (!seen.name.starts_with(prefix) || seen.text.empty()) continue;
      EXPECT_TRUE(seen.fits) << seen.text;
      found.push_back(seen.name.substr(prefix.size()) + " " + seen.text);
    }
    return found;
  }
};

TEST_F(RecordsJourney, AnswersInALevelReachTheGridAndTheTable) {
  GameState::Progress().SetActiveSectionAndLevel(2, 1, false);
  Open("map");
  Press("Point1");
  GoOnToProblem();
  const Problem right = AnswerRightly();
  game->Wait(2);
  const Problem wrong = AnswerWrongly();
  CloseCorrection();

  const auto fact = [](Problem p, auto text) { return fmt::format("{}x{} {}", p.first, p.second, text); };
  Open("Progress");
  // The grid shows only the right answer with its product, while the table below lists the wrong
  // one too, as correct answers before errors.
  EXPECT_THAT(TextsNamed("Mark_"), testing::ElementsAre(fact(right, right.Answer())));
  // The table is built straight onto a dialog screen, so the test needs no way through the
  // parents' pages.
  StatisticsTable(Screen(Root(), "Parents", Layer::Dialog));
  game->Wait(0.1F);
  EXPECT_THAT(TextsNamed("Cell_"), testing::UnorderedElementsAre(fact(right, "1/0"), fact(wrong, "0/1")));
}

TEST_F(RecordsJourney, TheGridMarksWhatWasAnsweredCorrectlyWithinTheModesTables) {
  RecordAnswers();
  Open("Progress");
  EXPECT_THAT(TextsNamed("Mark_"), testing::ElementsAre("3x12 36", "5x2 10"));

  // 3 × 12 lies outside the x10 tables and disappears, while 5 × 2 stays. The scene is opened
  // again to show the change.
  GameState::Mode().SetValue(GameMode::x10);
  Open("Progress");
  EXPECT_THAT(TextsNamed("Mark_"), testing::ElementsAre("5x2 10"));
}

TEST_F(RecordsJourney, EveryTabOfTheStatisticsAgreesWithTheAnswers) {
  RecordAnswers();
  StatisticsTable(Screen(Root(), "Parents", Layer::Dialog));
  // For 3 × 12 there are 3 right answers and 1 error, so the share of errors is 1 of 4, or 25. Two
  // right answers follow the mistake, which gives the 2 in "3/2". The marked 5 × 2 is 0/0 in the
  // first tab, but counts as 1 correct and as last answered correctly.
  const std::map<std::string, std::vector<std::string>> tabs{
      {"Tab_CorrectAndErrors", {"3x12 3/1", "5x2 0/0", "7x8 0/1"}},
      {"Tab_Correct", {"3x12 3", "5x2 1", "7x8 0"}},
      {"Tab_Errors", {"3x12 1", "5x2 0", "7x8 1"}},
      {"Tab_ErrorPercentage", {"3x12 25", "5x2 0", "7x8 100"}},
      {"Tab_InRow", {"3x12 3/2", "5x2 1/0", "7x8 0/0"}},
      {"Tab_LastCorrect", {"3x12 True", "5x2 True", "7x8 False"}}};
  for (const auto& [tab, cells] : tabs) {
    Press(tab);
    EXPECT_EQ(TextsNamed("Cell_"), cells) << tab;
  }

  Press("Tab_LastDate");
  const auto date = testing::ContainsRegex(" [01][0-9]/[0-3][0-9]/2[0-9]{3} [0-2][0-9]:[0-5][0-9]$");
  // All three have a date, also the one that was only marked and the one that was only wrong.
  EXPECT_THAT(TextsNamed("Cell_"), testing::ElementsAre(date, date, date));
}

TEST_F(RecordsJourney, TheAlbumHasOnePhotoForEachCompletedSectionOfTheMode) {
  // Standing at 3.1 means that sections 1 and 2 are done, so there are 2 photos. The last section
  // counts once its level 7 is reached: 12.6 gives 11 and 12.7 gives 12. In the x10 mode the
  // number ends at 10, even at 12.3.
  const std::tuple<GameMode, int, int, std::size_t> cases[] = {
      {GameMode::x12, 1, 6, 0},   {GameMode::x12, 3, 1, 2},   {GameMode::x12, 12, 6, 11},
      {GameMode::x12, 12, 7, 12}, {GameMode::x10, 10, 7, 10}, {GameMode::x10, 12, 3, 10}};
  for (const auto& [mode, section, level, photos] : cases) {
    GameState::Mode().SetValue(mode);
    GameState::Progress().SetActiveSectionAndLevel(section, level, false);
    Open("Album");
    const auto album = Root().GetBelow<PhotoAlbum>();
    // Switching the album off and on again must not add its photos a second time.
    album->SetEnabled(false);
    album->SetEnabled(true);
    EXPECT_EQ(Root().GetAllBelow<AlbumPhoto>().size(), photos) << section << "." << level;
    EXPECT_EQ(Read("album.empty").has_value(), photos == 0);
  }
}

TEST_F(RecordsJourney, TheAlbumOpensAtTheFirstPhotoOnceAndTurnsByArrowOrSwipe) {
  GameState::Progress().SetActiveSectionAndLevel(3, 1, false);
  SharedAsset<SettingsHelpActionStatusVariable>("AlbumHelp")->SetValue(HelpActionStatus::ShouldBeShown);
  Open("Album");
  EXPECT_EQ(Read("PlaceName"), "Gumtree Meadow");
  Press("NextPageButton");
  game->Wait(1);
  EXPECT_EQ(Read("PlaceName"), "Seashell Beach");
  // At 3.1 there are two photos, so the second is the last page.
  EXPECT_FALSE(CanTap("NextPageButton"));

  Open("Album");
  // The help was used up by the first opening. Now the album opens without a place name, and a
  // swipe to the left turns to the first photo.
  EXPECT_EQ(Read("PlaceName"), std::nullopt);
  game->Drag({1000, 300}, {850, 300}, 0.2F);
  game->Wait(1);
  EXPECT_EQ(Read("PlaceName"), "Gumtree Meadow");
}

}  // namespace
