/*
 * Walks through the game's screens and dialogs and hands each of them to ReadInEveryLanguage under
 * a name. Tour does the larger part, and its tests run once in "en" and once in "ar". Begin
 * launches the game with a remote configuration taken from a temporary file, Open jumps straight
 * to a scene, and Check waits for a text of the screen before the screen is read. The tests at the
 * end build on ParentsJourney instead, because they choose their own languages and settings or
 * switch the language while the game runs.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "Content/Assets/Scenes.h"
#include "Content/Assets/Variables.h"
#include "Engine/Locale/Localization.h"
#include "Game/Player/GameMode.h"
#include "Game/Player/GameNumbersFormat.h"
#include "Game/Player/GameState.h"
#include "Game/Problems/Curriculum.h"
#include "Game/TaskPanel/MultiplicationErrorModal.h"
#include "Support/Child.h"
#include "Support/LoopbackServer.h"
#include "Support/ParentsJourney.h"
#include "Support/ReadInEveryLanguage.h"

namespace Content {
namespace {

/// Each tour is made twice: in English, where every screen is proofread in all languages, and in Arabic with
/// east-Arabic digits, for which the screens are built turned round.
class Tour : public Child, public testing::WithParamInterface<const char*> {
 protected:
  // The language of the tour replaces whatever the options carry. In a right-to-left language the
  // first start offers the digits, so that dialog is checked and confirmed here; otherwise it
  // would stand in front of whatever the test presses next. A test may call this twice to start
  // again with other options.
  void Begin(Playtest::Options options = {}, const nlohmann::json& remote = nlohmann::json::object()) {
    const std::string document = folder_.path / "remote.json";
    // The stream is a temporary that closes at the end of this statement, so the document is
    // complete before the launch reads it. A second Begin overwrites the file.
    std::ofstream(document) << remote;
    options.settings["remoteConfigUrl"] = "file://" + document;
    options.language = GetParam();
    Launch(options);
    WaitForScene(Scenes::StartPlaying.name);
    if (!GameState::IsRTLLanguage()) return;
    Check("digits", "numbers.title");
    Press("OkButton");
    game->Wait(0.6F);
  }

  void Open(const SceneReference& scene) { game->Load(scene.name); }

  /// Waits for a text that only this screen has, and for the screen to come to rest.
  void Check(const std::string& screenName, const std::string& textName, float settling = 0.6F) {
    WaitUntil(textName, [&] { return Read(textName).has_value(); });
    game->Wait(settling);
    ReadInEveryLanguage(*game, screenName);
  }

  /// Opens a dialog, checks it and dismisses it.
  void CheckDialog(const std::string& button, const std::string& textName) {
    // The text that proves the dialog open also serves as the name of the screen. The dialog must
    // have a CancelButton, for that is how it is left.
    Press(button);
    Check(textName, textName);
    Press("CancelButton");
  }

 private:
  Playtest::TemporaryFolder folder_;
};

// The language becomes the end of the test's name, as in Languages/Tour.TheMap/ar.
INSTANTIATE_TEST_SUITE_P(Languages, Tour, testing::Values("en", "ar"),
                         [](const auto& tour) { return tour.param; });

TEST_P(Tour, TheStartAndTheStory) {
  Begin();
  Check("start", "game.title");
  CheckDialog("ParentsButton", "gate.title");
  Press("StartButton");
  Check("modes", "mode.title");
  Press("OkButton");
  for (const std::string line : {"intro.wish", "intro.blocked", "intro.plan"}) {
    // All three lines are shown by the same object, so its content is compared with the translated
    // text to tell which one is being spoken.
    WaitUntil(line, [&] { return Read("SpokenLine") == LocalizedString{line}.Get(); });
    Check(line, "SpokenLine");
  }
  // The object keeps the name intro.skip while its text turns into that of intro.go, and this
  // marks the end of the story.
  WaitUntil("the end", [&] { return Read("intro.skip") == LocalizedString{"intro.go"}.Get(); });
  Check("intro.go", "intro.skip");

  Open(Scenes::Level(12, 7));
  Check("finale", "finale.title");
  Press("ProceedButton");
  Check("finale.photo", "finale.photo", 1.5F);
}

TEST_P(Tour, TheMap) {
  Begin({.level = "12.7"});
  Variables::GameCompleted()->SetValue(true);
  Open(Scenes::Map);
  game->Wait(1);
  // A dialog may already lie over the map. It has to go before ReviewButton can be pressed.
  if (CanTap("CancelButton")) Press("CancelButton");
  CheckDialog("ReviewButton", "review.title");
  // Counts down from the section of level 12.7. The button is not pressed in section 1, so twelve
  // screens take eleven presses.
  for (int section = 12; section > 0; --section) {
    Check("map" + std::to_string(section), "SectionTitle", 1);
    if (section > 1) Press("PreviousSectionButton");
  }
}

TEST_P(Tour, TheRewards) {
  Begin({.level = "12.7"});
  Open(Scenes::Wardrobe);
  Check("wardrobe", "Price");
  Press("NextItemButton");
  Check("wardrobe.price", "Price");

  Open(Scenes::Album);
  Check("album", "album.title");
  // Turns pages for as long as the button can be reached, so the length of the album is not fixed
  // here. The counter only names the screens: the first tap leads from "album" to "album1".
  for (int page = 1; CanTap("NextPageButton"); ++page) {
    game->Tap("NextPageButton");
    Check("album" + std::to_string(page), "PlaceName");
  }
  // Launches anew without a level, for the album that has nothing in it yet.
  Begin();
  Open(Scenes::Album);
  Check("album.empty", "album.empty");
}

TEST_P(Tour, TheLessons) {
  Begin();
  // Level 1.1 has to come last, because its scene stays open after the loop and the ProceedButton
  // pressed there leads on to the facts.
  for (const auto& [level, trick] : {std::pair(Scenes::Level(1, 3), "tip.zero"),
                                     {Scenes::Level(3, 1), "tip.ten"},
                                     {Scenes::Level(11, 1), "tip.eleven"},
                                     {Scenes::Level(1, 1), "tip.one"}}) {
    Open(level);
    Check(trick, trick, 5);
  }
  Press("ProceedButton");
  Check("facts", "facts.rememberMany", 5);
}

TEST_P(Tour, ThePlaceBanners) {
  Begin();
  for (const CurriculumSection& section : Curriculum::For(GameMode::x12).sections) {
    // The section's number is taken from its first level, and the second level is opened: section
    // 3 gives level 3.2.
    Open(Scenes::Level(section.levels.front().id.sectionId, 2));
    Check("place." + section.place, "place." + section.place);
  }
}

TEST_P(Tour, TheProblemsAndCorrections) {
  Begin({.level = "3.4"});
  Open(Scenes::Level(3, 4));
  GoOnToProblem();
  Check("options", "ProblemLine");
  Press("PauseButton");
  Check("pause", "pause.title");
  Press("OkButton");

  const auto correction = Root().GetBelow<MultiplicationErrorModal>();
  for (const int table : {0, 1, 10, 11, 12}) {
    // Starts the correction directly for a chosen problem, since play would not bring up these
    // tables on demand. The factors are 0 and 7, 1 and 7, 10 and 12, 11 and 7, then 12 and 7.
    // Spawn does not wait for the modal to end, so the test can read it while it is open and close
    // it afterwards.
    correction->Spawn(correction->ShowModal({table, table == 10 ? 12 : 7, InputType::Input}));
    Check("correction" + std::to_string(table), "Tip", 2.5F);
    CloseCorrection();
  }
  // Three wrong answers use up the hearts. Each correction has to be closed before the next answer
  // can be given.
  for (int heart = 0; heart < 3; ++heart) {
    AnswerWrongly();
    CloseCorrection();
  }
  Check("tryAgain", "task.tryAgain");
}

TEST_P(Tour, TheKeypadsAndWhatALevelLeadsTo) {
  Begin({.level = "1.6"});
  Open(Scenes::Level(1, 6));
  GoOnToProblem();
  SolveAction();
  Check("candy", "CandyAmount");
  GoOnToProblem();
  for (const std::string keypad : {"keypad", "otherKeypad"}) {
    Check(keypad, "Digit");
    // Changed between the check and the answer, so that the problem that follows comes with the
    // other keypad. Two passes make two changes, which puts the variable back to its first value.
    Variables::UseNewKeypad()->SetValue(!Variables::UseNewKeypad()->Value());
    AnswerRightly();
    WaitForProblem();
  }
  // Finishes the action whose first problems were answered in the loop. It is the last one of
  // level 1.6, so the photo follows.
  SolveAction();
  GoOnUntil("the photo", [this] { return Read("monster.meadow").has_value(); });
  Check("photo", "monster.meadow", 1);
  Press("ProceedButton");
  Check("wellDone", "level.wellDone");

  // Only now is there something in the tables.
  WaitForScene(Scenes::Map.name);
  Open(Scenes::Progress);
  Check("progress", "progress.title", 1.5F);
  Open(Scenes::Parents);
  Check("statistics", "statistics.correct");
  Press("Tab_LastDate");
  Check("statistics.dates", "statistics.correct");
}

TEST_P(Tour, TheParentsPages) {
  Begin();
  Open(Scenes::Parents);
  for (const auto& [tab, text] : {std::pair("SettingsTab", "settings.music"),
                                  {"AboutTab", "about.data"},
                                  {"ContactTab", "parents.thanks"}}) {
    Press(tab);
    Check(tab, text);
  }
  CheckDialog("ContactUsButton", "contact.explanation");
  CheckDialog("OtherGamesButton", "promotion.fractions");
  // The loop ended on the contact page, and the language list opens from the settings.
  Press("SettingsTab");
  Press("LanguageDropdown");
  Check("languages", "Option");
}

TEST_P(Tour, TheModes) {
  Begin({.level = "1.2"});
  Open(Scenes::Parents);
  Press("ModeTab");
  // The choices build on one another: each starts from the mode that the one before has left, and
  // the last leaves Custom, which the checks after the loop rely on.
  for (const auto& [mode, question] : {std::pair("Mode_x10", "mode.resetTitle"),
                                       {"Mode_x12", "mode.resetTitle"},
                                       {"Mode_Custom", "mode.keep"}}) {
    for (const char* target : {"GameModeButton", mode, "OkButton"}) Press(target);
    game->Wait(1);
    // Choosing the mode already in use closes the dialog without a question, and then there is
    // nothing to read.
    if (!Read(question)) continue;
    Check(question, question);
    Press("OkButton");
  }
  Check("ModeTab", "mode.Custom");
  Open(Scenes::Map);
  // In the custom mode a point asks for its factors before the level starts, so this press opens a
  // dialog and not a scene.
  CheckDialog("Point1", "custom.title");
}

TEST_P(Tour, TheInvitations) {
  // Has to exist before Begin, because its address goes into the settings of the launch.
  LoopbackServer server;
  // The minimum is written as a level code: 301 is level 3.1, and a player at 3.2, or 302, has
  // reached it.
  Begin({.level = "3.2", .settings = {{"betaServiceUrl", server.Url()}}},
        {{"BetaTesters.MinLevelToEnableBeta", 301}});
  Open(Scenes::Parents);
  Press("ContactTab");
  Check("beta", "beta.text");
  Press("JoinButton");
  Check("beta.address", "beta.privacy");
  Press("EmailField");
  game->Type("ada@example.com");
  Press("OkButton");
  // Read without settling, because this screen lasts only until the server answers. The status 500
  // below then turns it into the error.
  Check("beta.sending", "beta.sending", 0);
  server.Answer("/v2/joinrequests", {.status = 500});
  Check("beta.error", "beta.error");
  // Laid ready before the retry is pressed, so this time the sending screen is not waited for.
  server.Answer("/v2/joinrequests", {});
  Press("TryAgainButton");
  Check("beta.success", "beta.success");

  Begin({.level = "3.2"}, {{"InterviewRequest.BetaButton.IsEnabled", true},
                           {"InterviewRequest.BetaButton.InterviewLink", "https://example.com/talk"}});
  Open(Scenes::Parents);
  Press("ContactTab");
  Check("interview", "interview.text");
  CheckDialog("InterviewButton", "interview.details");
}

TEST_P(Tour, TheRequestsOnTheMap) {
  Begin({.level = "2.6"}, {{"YdlButton.Enabled", true}});
  Open(Scenes::Map);
  // No button is pressed for this request: it comes up over the map by itself and has to be
  // cancelled before the map can be used.
  Check("rating", "rating.title");
  Press("CancelButton");
  CheckDialog("YarrowdaleButton", "promotion.division");
}

using LanguagesJourney = ParentsJourney;

TEST_F(LanguagesJourney, TheQuestionsThatOnlySomePlayersMeetFit) {
  // Each of the three launches sets up what brings its question: the Huawei store with simplified
  // Chinese, the release type Staging, and Japanese, for which the gate asks for the year of
  // birth.
  Launch({.language = "zh-Hans", .settings = {{"store", "Huawei"}}});
  WaitUntil("the consent", [this] { return Read("consent.text").has_value(); });
  game->Wait(1);
  ReadInEveryLanguage(*game, "consent");

  Launch({.settings = {{"releaseType", "Staging"}}});
  WaitUntil("the environments", [this] { return Read("environment.title").has_value(); });
  game->Wait(1);
  ReadInEveryLanguage(*game, "environment");

  LaunchAtMap({.language = "ja"});
  Press("ParentsButton");
  game->Wait(1);
  // Ends the test if the gate asks something else, since the reading below would then be of the
  // wrong screen.
  ASSERT_EQ(Read("GateQuestion"), LocalizedString{"gate.yearOfBirth"}.Get());
  ReadInEveryLanguage(*game, "yearOfBirth");
}

TEST_F(LanguagesJourney, TheParentsSectionTurnsRoundWithTheLanguageAndBackAgain) {
  LaunchAtMap();
  OpenParentsPage("SettingsTab");
  // Goes from one right-to-left language to another and then back to a left-to-right one, all in
  // the same open scene, so a layout that turned twice or never turned back would show.
  for (const std::string code : {"he", "ar", "de"}) {
    Localization::Instance().SelectLocale({code});
    game->Wait(0.5F);
    const Playtest::Sight sight = game->Look();
    for (const char* first : {"BackButton", "StatisticsTab", "LanguageDropdown"}) {
      // Ends the test on a missing target, because the next line uses the pointer.
      ASSERT_NE(sight.Target(first), nullptr) << first << " in " << code;
      // In Hebrew and Arabic these targets must lie to the right of x = 640, and in German they
      // must not. One comparison covers both.
      EXPECT_EQ(sight.Target(first)->pixel.x > 640, code != "de") << first << " in " << code;
    }
  }
}

}  // namespace
}  // namespace Content
