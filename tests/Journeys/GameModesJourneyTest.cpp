/*
 * Plays through the choice of a game mode as a player would: on the first start, through a button
 * that changes the mode later, and through the factors that the custom mode asks for. The tests
 * launch the game, press named targets and compare what is left behind in stored settings, logged
 * events and the live GameState. Where a dialog or list is to be tested without the way through
 * the parents' section, Show builds it straight onto the start screen. The last two tests turn to
 * the digits and the language, which meet the player on that same screen.
 */
#include "Content/Assets/Scenes.h"
#include "Content/Modes/CustomFactors.h"
#include "Content/Modes/LanguageList.h"
#include "Content/Modes/ModeDialogs.h"
#include "Content/Vocabulary/Controls.h"
#include "Game/Player/CustomModeState.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Player/PlayerStatistics.h"
#include "Support/Journey.h"

using namespace Content;
using namespace testing;

namespace {

class GameModesJourney : public Journey {
 protected:
  /// Puts something of the parents' section on the start screen.
  void Show(const std::function<void(SceneObject&)>& build) {
    // The start scene has to be up first, because the extra panel hangs below the root of the
    // scene that is current at that moment.
    WaitForScene(Scenes::StartPlaying.name);
    Root().AddChild("Extra", [&](SceneObject& root) {
      MakeScreen(root, Layer::Panel);
      build(root);
    });
  }

  void WaitToLeaveTheStartScreen() {
    WaitUntil("the next scene", [&] { return game->Scene() != Scenes::StartPlaying.name; });
  }

  // Flattens each event to "from to initial", so that a whole list can be compared at once. A
  // first choice that confirms x12 reads "x12 x12 True".
  std::vector<std::string> ModeChanges() const {
    std::vector<std::string> changes;
    for (const auto& event : Events("GameModeChanged")) {
      changes.push_back(event.At("from") + " " + event.At("to") + " " + event.At("initial"));
    }
    return changes;
  }
};

TEST_F(GameModesJourney, ADialogListensFromTheFirstFrameInWhichItCanBeTapped) {
  const auto tapAtOnce = [this](const std::string& name) {
    // Steps single frames of 1/60 s, at most 600 of them or about ten seconds, so that the tap
    // falls on the first frame in which the target can be reached. If that never happens, the loop
    // ends and the tap is made all the same.
    for (int frames = 0; !CanTap(name) && frames < 600; ++frames) game->Wait(1.F / 60);
    game->Tap(name);
  };
  Launch();
  tapAtOnce("ParentsButton");
  tapAtOnce("CancelButton");
  EXPECT_EQ(Events("ParentGate").size(), 2) << "opened and closed";
  EXPECT_FALSE(CanTap("CancelButton"));

  tapAtOnce("StartButton");
  tapAtOnce("OkButton");
  EXPECT_THAT(ModeChanges(), SizeIs(1));
}

TEST_F(GameModesJourney, TheFirstStartIsPresetByLanguage) {
  struct Case {
    std::string language;
    std::vector<std::string> taps;
    std::string mode;
    std::vector<std::string> changes;
  };
  // English is preset to x12 and French to x10, as the first word of each change shows. Japanese
  // lists no taps: the game leaves the start screen without a choice, with x10 stored and no
  // change logged.
  for (const Case& c :
       {Case{"en", {"OkButton"}, "x12", {"x12 x12 True"}},
        Case{"fr", {"Mode_Custom", "OkButton"}, "Custom", {"x10 Custom True"}}, Case{"ja", {}, "x10", {}}}) {
    SCOPED_TRACE(c.language);
    Launch({.language = c.language});
    Press("StartButton");
    EXPECT_FALSE(CanTap("StartButton"));
    for (const std::string& target : c.taps) Press(target);
    WaitToLeaveTheStartScreen();
    EXPECT_EQ(game->Stored("GameState.GameMode"), c.mode);
    EXPECT_EQ(ModeChanges(), c.changes);
  }
}

TEST_F(GameModesJourney, QuittingBeforeTheChoiceCostsNothingAndAfterItTheMapComesAtOnce) {
  Launch();
  // Quits once soon after the press and once later. Both times settings_FirstRun must still be
  // unset, so the next press begins the same first start again.
  for (const float seconds : {0.3F, 2.5F}) {
    Press("StartButton");
    game->Wait(seconds);
    game->Restart();
    EXPECT_EQ(game->Stored("settings_FirstRun"), std::nullopt);
  }
  GoToMap();
  EXPECT_THAT(ModeChanges(), SizeIs(1));

  game->Restart();
  // No OkButton is pressed this time: once the mode has been chosen, StartButton alone leads to
  // the map.
  Press("StartButton");
  WaitForScene(Scenes::Map.name);
}

TEST_F(GameModesJourney, AChangeKeepsOrResetsTheProgressAsConfirmed) {
  using enum GameMode;
  struct Case {
    std::vector<std::string> taps;
    GameMode mode;
    bool keepsProgress;
  };
  Launch();
  Show([](SceneObject& screen) { ChangesGameMode(BareButton(screen, "ModeButton", {100, 100})); });
  // All cases start from x12 at level 3.2. Confirming the mode in use changes nothing. Going to
  // x10 takes a second OkButton and costs the progress, while a cancel there keeps mode and
  // progress. Custom keeps the progress unless ResetProgress is pressed before the last OkButton.
  for (const Case& c :
       {Case{{"Mode_x12", "OkButton"}, x12, true}, Case{{"Mode_x10", "OkButton", "CancelButton"}, x12, true},
        Case{{"Mode_x10", "OkButton", "OkButton"}, x10, false},
        Case{{"Mode_Custom", "OkButton", "ResetProgress", "CancelButton"}, x12, true},
        Case{{"Mode_Custom", "OkButton", "OkButton"}, Custom, true},
        Case{{"Mode_Custom", "OkButton", "ResetProgress", "OkButton"}, Custom, false}}) {
    SCOPED_TRACE(PrintToString(c.taps));
    // Set anew for each case, since the one before may have changed the mode or wiped the
    // progress.
    GameState::Mode().SetValue(x12);
    GameState::Progress().SetActiveSectionAndLevel(3, 2, false);
    GameState::Statistics().OnAnsweredCorrectly(6, 7);
    // Cleared after the preparation, so that only changes made by the taps below are counted.
    game->happenings.events.clear();

    Press("ModeButton");
    for (const std::string& target : c.taps) Press(target);
    WaitUntil("the dialogs to close", [&] { return CanTap("ModeButton"); });
    EXPECT_EQ(GameState::Mode().Value(), c.mode);
    // The code is the section times 100 plus the level: section 3, level 2 gives 302, and a reset
    // goes back to 101.
    EXPECT_EQ(GameState::Progress().ActiveLevelCode(), c.keepsProgress ? 302 : 101);
    EXPECT_EQ(GameState::Statistics().HistoryOf(6, 7).StudiedProblem(), c.keepsProgress);
    // Builds the expected list by its length: empty if the mode is still x12, otherwise one entry
    // such as "x12 x10 False".
    EXPECT_EQ(ModeChanges(), std::vector(c.mode == x12 ? 0 : 1, "x12 " + NameOf(c.mode) + " False"));
  }
  // Stops after the first OkButton and restarts. The mode must still be the Custom that the last
  // case set, so a change left hanging is not applied.
  for (const char* target : {"ModeButton", "Mode_x10", "OkButton"}) Press(target);
  game->Wait(1);
  game->Restart();
  EXPECT_EQ(GameState::Mode().Value(), Custom);
}

TEST_F(GameModesJourney, ALevelOfTheCustomModeFirstAsksForItsFactors) {
  Launch({.level = "1.2"});
  GameState::Mode().SetValue(GameMode::Custom);
  game->Load(Scenes::Map.name);

  // The first round is cancelled and the second empties the second group. Neither may store
  // anything, and an empty group keeps OkButton out of reach.
  for (const char* target : {"Point2", "First_All", "CancelButton", "Point2", "Second_None"}) Press(target);
  EXPECT_EQ(game->Stored("Settings.CustomMode"), std::nullopt);
  EXPECT_FALSE(CanTap("OkButton"));

  // The factor buttons are toggles: 12 and 0 join the emptied second group, and 1 leaves the
  // first. The stored values are in ascending order, so 0 comes before 12 although it was pressed
  // later.
  for (const char* target : {"Second_12", "Second_0", "First_1", "SwapToggle", "OkButton"}) Press(target);
  WaitForScene(Scenes::Level(1, 2).name);
  CustomModeState stored = CustomModeState::Load();
  EXPECT_THAT(stored.Operand1Values(), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10));
  EXPECT_THAT(stored.Operand2Values(), ElementsAre(0, 12));
  EXPECT_FALSE(stored.SwipeOperands());
}

TEST_F(GameModesJourney, ThePanelStoresNoEmptyGroup) {
  Launch();
  Show(CustomFactorsPanel);
  Press("First_None");
  EXPECT_FALSE(CanTap("OkButton"));
  // One factor is enough to bring OkButton back, and it is the only one stored because First_None
  // had cleared the rest.
  Press("First_7");
  Press("OkButton");
  EXPECT_THAT(CustomModeState::Load().Operand1Values(), ElementsAre(7));
}

TEST_F(GameModesJourney, AFirstStartInArabicOffersItsDigitsOnce) {
  Launch({.language = "ar"});
  Press("Numbers_Normal");
  Press("OkButton");
  EXPECT_EQ(game->Stored("GameState.NumbersFormat"), "Normal");
  EXPECT_THAT(Events("NumbersFormatSelected"), SizeIs(1));

  // Shared by the launches below, so that what is settled after the cancelled offer carries over
  // from one to the next.
  const Playtest::TemporaryFolder data;
  Launch({.data = data.path, .language = "ar"});
  Press("CancelButton");
  // After the dismissed offer Arabic stays with EastArabic, and a later start in English stores
  // Normal. StartButton within reach shows that no offer stands in the way either time.
  for (const auto& [language, format] : {std::pair("ar", "EastArabic"), {"en", "Normal"}}) {
    game->Wait(1);
    Launch({.data = data.path, .language = language});
    game->Wait(1);
    EXPECT_TRUE(CanTap("StartButton"));
    EXPECT_EQ(game->Stored("GameState.NumbersFormat"), format);
  }
  // The folder is a local of this test and goes before the fixture does, so the game has to stop
  // using it first.
  game->Quit();
}

TEST_F(GameModesJourney, ALanguagePickedInTheListHoldsAndBringsNoOffer) {
  Launch({.language = "de"});
  Engine::Ref<Dropdown> list;
  Show([&](SceneObject& screen) { list = LanguageList(screen, {400, 70}); });
  game->Wait(0.1F);
  const auto& names = list->Options();
  EXPECT_THAT(std::vector(names.begin(), names.begin() + 2), ElementsAre("Čeština (cs)", "Deutsch (de)"));
  EXPECT_THAT(names, Contains(EndsWith("(简体)")));
  // Index 1 is "Deutsch (de)", the language of the launch.
  EXPECT_EQ(list->Value(), 1);

  // Emits the list's own signal with the position of the Arabic entry, instead of opening the list
  // and tapping.
  list->valueChanged.Emit(static_cast<int>(std::ranges::find(names, "العربية (ar)") - names.begin()));
  EXPECT_THAT(Events("LanguageChanged").at(0).DumpToString(), HasSubstr("Arabic"));
  game->Restart();
  game->Wait(1);
  EXPECT_TRUE(GameState::IsRTLLanguage());
  // A first start in Arabic would offer the digits here. StartButton within reach shows that a
  // language picked by hand brings no such offer.
  EXPECT_TRUE(CanTap("StartButton"));
}

}  // namespace
