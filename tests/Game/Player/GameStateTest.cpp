/*
 * Checks that the player's settings, progress, answers and purchases are saved, reloaded and
 * protected from bad data. Tests change state through GameState or a directly loaded object, then
 * look at the flushed storage text or call Restart and read the state again. ExpectDamaged covers
 * the opposite path: it plants a broken record, loads it, and expects defaults, a backup, one
 * logged error and one crash report.
 */
#include <limits>

#include "Engine/Locale/Localization.h"
#include "Engine/Services/SettingsStore.h"
#include "Engine/Text/Digits.h"
#include "Game/Player/CustomModeState.h"
#include "Game/Player/GameMode.h"
#include "Game/Player/GameNumbersFormat.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Player/PlayerState.h"
#include "Game/Player/PlayerStatistics.h"
#include "Support/EngineTest.h"

using namespace Corvel::Multiplication;
using namespace testing;

namespace {

class GameStateTest : public EngineTest {
 protected:
  // Runs every text through the same cycle under one key. The callback must load the record itself
  // and return whether the result has the default values, since loading is what triggers the
  // backup and the reports.
  void ExpectDamaged(const std::string& key, bool encrypted, const std::vector<std::string>& texts,
                     const std::function<bool()>& loadsDefault) {
    SettingsStore& settings = StoredSettings();
    for (const std::string& text : texts) {
      SCOPED_TRACE(text.substr(0, 80));
      encrypted ? settings.SetEncryptedString(key, text) : settings.SetString(key, text);
      // Read back before loading, because an encrypted record is not stored as the plain text
      // passed in; the backup has to match the stored form.
      const std::string stored = settings.GetString(key);
      EXPECT_TRUE(loadsDefault());
      EXPECT_EQ(settings.GetString(SettingsStore::BackupKey(key)), stored);
      EXPECT_THAT(TakeErrors(), SizeIs(1));
      // The exchange empties the reports, so the next text is counted by itself.
      EXPECT_THAT(std::exchange(crashReporter->reports, {}), SizeIs(1));
    }
  }
};

struct Hat final : IPurchasableItem {
  std::string ItemId() const override { return "hat"; }
  int Price() const override { return 30; }
};

TEST_F(GameStateTest, SettingsSurviveARestart) {
  EXPECT_EQ(GameState::Mode().Value(), GameMode::x12);
  GameState::Mode().SetValue(GameMode::Custom);
  GameState::NumbersFormat().SetValue(GameNumbersFormat::EastArabic);
  GameState::CustomModeSettings().Operand1Values() = {0, 12};
  // The operand list is edited through a reference, so it is saved by an explicit call, whereas
  // the test sets the two properties above and saves nothing itself.
  GameState::CustomModeSettings().SaveChanges();
  Restart();

  EXPECT_EQ(GameState::Mode().Value(), GameMode::Custom);
  EXPECT_EQ(GameState::NumbersFormat().Value(), GameNumbersFormat::EastArabic);
  EXPECT_THAT(GameState::CustomModeSettings().Operand1Values(), ElementsAre(0, 12));
}

TEST_F(GameStateTest, EastArabicDigitsLastOnlyWhileTheLanguageIsArabic) {
  GameState::NumbersFormat().SetValue(GameNumbersFormat::EastArabic);
  Localization::Instance().SelectLocale({"ar"});
  EXPECT_TRUE(UsesEastArabicDigits());
  Localization::Instance().SelectLocale({"he"});
  EXPECT_FALSE(UsesEastArabicDigits());
  // Leaving Arabic resets the stored format itself, so going back to Arabic later would not bring
  // the digits back.
  EXPECT_EQ(StoredSettings().GetString("GameState.NumbersFormat"), "Normal");
}

TEST_F(GameStateTest, ProgressMovesBackOnlyWhenForced) {
  LevelsProgressState& progress = GameState::Progress();
  // With true as the last argument the position can only advance, and the section counts before
  // the level: after 3.4 both 3.2 and 2.9 are ignored. The code is section * 100 + level, hence
  // 304. Passing false moves back to 2.1 and keeps 3 and 4 as the previous position.
  progress.SetActiveSectionAndLevel(3, 4, true);
  progress.SetActiveSectionAndLevel(3, 2, true);
  progress.SetActiveSectionAndLevel(2, 9, true);
  EXPECT_EQ(progress.ActiveLevelCode(), 304);
  progress.SetActiveSectionAndLevel(2, 1, false);
  EXPECT_EQ(storage->flushed["levels_progress"],
            R"(encrypted:{"activeSectionId":2,"previousActiveSectionId":3,)"
            R"("activeLevelId":1,"previuosActiveLevelId":4})");
  Restart();
  EXPECT_EQ(GameState::Progress().ActiveLevelCode(), 201);
  EXPECT_EQ(GameState::Progress().PreviuosActiveLevelId(), 4);
}

TEST_F(GameStateTest, EveryAnswerIsSavedWithItsTime) {
  const DateTime now = DateTime::Now();
  GameState::Statistics().OnAnsweredCorrectly(7, 10);
  GameState::Statistics().OnAnsweredIncorrectly(7, 10);
  EXPECT_TRUE(storage->flushed.contains("Statistics"));
  Restart();

  // The history is a 13 by 13 table for factors 0 to 12, with the first factor as the row, so 7x10
  // sits at 101 and is a different item from 10x7.
  const AnswerHistoryItem& item = GameState::Statistics().History()[7 * 13 + 10];
  EXPECT_EQ(item.NumberOfRealCorrectAnswers(), 1);
  EXPECT_EQ(item.NumberOfCorrectAnswers(), 2);
  // One right and one wrong answer are reported as 2 correct against 1 real one, and 1 error out
  // of 1 + 2 gives 33 percent.
  EXPECT_EQ(item.ErrorPercentage(), 33);
  EXPECT_EQ(item.NumberOfCorrectAnswersInRow(), 0);
  EXPECT_FALSE(item.LastAnswerWasCorrect());
  EXPECT_TRUE(abs(now - item.LastAnswerDate()) < std::chrono::seconds(1));
  EXPECT_FALSE(GameState::Statistics().HistoryOf(10, 7).StudiedProblem());
  // 13 has to be refused as a factor: as a bare index, 0 * 13 + 13 would land on the item for 1x0.
  EXPECT_THROW(GameState::Statistics().OnAnsweredCorrectly(0, 13), std::out_of_range);
}

TEST_F(GameStateTest, AShortTableKeepsItsItemsAndAnUnreadableDate) {
  // Two stored entries stand for 0x0 and 0x1; the null one and the rest of the 169 are filled with
  // defaults. An unreadable date loads as an empty DateTime, yet its text must survive the next
  // save.
  StoredSettings().SetString(
      "Statistics",
      R"({"answersHistory": [null, {"numberOfErrors": 2, "lastAnswerDate": {"_dateTime": "soon"}}]})");
  EXPECT_THAT(GameState::Statistics().History(), SizeIs(169));
  EXPECT_EQ(GameState::Statistics().HistoryOf(0, 1).NumberOfErrors(), 2);
  EXPECT_EQ(GameState::Statistics().HistoryOf(0, 1).LastAnswerDate(), DateTime());
  GameState::Statistics().SaveChanges();
  EXPECT_THAT(storage->flushed["Statistics"], HasSubstr("soon"));
}

TEST_F(GameStateTest, DamagedRecordsAreKeptAsideReportedAndStartAnew) {
  // The brackets balance, so this is well-formed JSON, nested 100,000 deep. It has to end as a
  // damaged record like the others instead of exhausting the stack.
  const std::string deep =
      R"({"a": )" + std::string(100'000, '[') + std::string(100'000, ']') + R"(, "b": 1})";
  ExpectDamaged("Statistics", false,
                {"{", "[]", deep, R"({"answersHistory": {}})", R"({"answersHistory": [7]})"},
                [] { return PlayerStatistics::Load().History().size() == 169; });
  ExpectDamaged("levels_progress", true, {"3", R"({"activeSectionId": 2, "activeLevelId": 1e30})"},
                [] { return LevelsProgressState::Load().ActiveLevelCode() == 101; });
  ExpectDamaged("Settings.CustomMode", false,
                {R"({"Operand1Values": [], "Operand2Values": [1]})",
                 R"({"Operand1Values": [1], "Operand2Values": [13]})"},
                [] { return CustomModeState::Load().Operand1Values().size() == 10; });
  // 4294967301 is 2^32 + 5 and would wrap to 5 in 32 bits. In the second text the gold is valid
  // but the item list is not, and the whole record is dropped, so the balance is 0, not 5.
  ExpectDamaged("player_state", true, {R"({"Gold": 4294967301})", R"({"Gold": 5, "OpenedItems": [1]})"},
                [] { return PlayerState::Load().Gold().Value() == 0; });
}

TEST_F(GameStateTest, APurchaseNeedsTheCoinsAndIsSavedBeforeItIsAnnounced) {
  PlayerState player = PlayerState::Load();
  std::string savedThen;
  // Copies the stored record at the moment of the announcement, which shows whether the save came
  // first.
  const auto listening = player.ItemPurchased().Subscribe(
      [&](const std::string&) { savedThen = storage->flushed["player_state"]; });
  player.AddGold(29);
  // 29 coins are one short of the price of 30. The refused purchase must leave them untouched,
  // since one more coin then buys the hat and leaves exactly 0.
  EXPECT_THROW(player.PurchaseItem(Hat()), std::out_of_range);
  player.AddGold(1);
  player.PurchaseItem(Hat());
  EXPECT_EQ(savedThen, R"(encrypted:{"Gold":0,"PurchasedItems":["hat"],"OpenedItems":[]})");

  player.MarkItemAsFound(Hat());
  EXPECT_TRUE(PlayerState::Load().IsItemAvailable(Hat()));
}

TEST_F(GameStateTest, TheBalanceDoesNotOverflow) {
  // Adding 5 to a balance one below the maximum must stop at the maximum, not wrap to a negative
  // number.
  PlayerState player({.gold = std::numeric_limits<int>::max() - 1});
  player.AddGold(5);
  EXPECT_EQ(player.Gold().Value(), std::numeric_limits<int>::max());
}

}  // namespace
