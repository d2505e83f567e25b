/*
 * Tests the gate in front of the parents' section and the pages behind it. The tests start at the
 * map or at a dialog, pass the gate or fail it on purpose, and then compare logged events, opened
 * addresses and stored values. The second argument of LaunchAtMap holds remote settings that
 * switch on extras such as the interview and the beta club.
 */
#include <random>

#include "Content/Assets/Variables.h"
#include "Engine/Locale/Localization.h"
#include "Support/ParentsJourney.h"

namespace {

using namespace testing;

using ParentsSectionJourney = ParentsJourney;

TEST_F(ParentsSectionJourney, OnlyTheRightAnswerOpensTheSectionAndOnlyOnce) {
  LaunchAtMap();
  Press("ParentsButton");
  // No sum is as small as this.
  Press("1");
  Press("1");
  game->Wait(2);
  Choose("CancelButton");
  EXPECT_EQ(game->Scene(), "map");

  OpenParentsPage("SettingsTab");
  EXPECT_EQ(game->Scene(), "ParentsSection");
  Press("MusicSwitch");
  EXPECT_FALSE(Content::Variables::MusicOn()->Value());
  Press("BackButton");
  WaitForScene("map");
  EXPECT_THAT(Events("ParentsSectionClosed"), SizeIs(1));

  // The section was opened a moment ago, but the right answer does not carry over: the gate asks
  // again.
  Press("ParentsButton");
  game->Wait(2);
  EXPECT_TRUE(Read("GateQuestion"));
}

TEST_F(ParentsSectionJourney, NoTappingAboutLeadsOutOfTheChildsArea) {
  LaunchAtMap({.level = "3.2"}, {{"YdlButton.Enabled", true}});
  // The fixed seed gives the same numbers in each run, so a failure can be repeated.
  std::mt19937 chance(1);
  for (const std::string scene : {"map", "StartPlaying"}) {
    for (int tap = 0; tap < 120; ++tap) {
      // A tap may have led to another scene, so the one under test is loaded again before the
      // next.
      if (game->Scene() != scene) game->Load(scene);
      auto targets = game->Look().targets;
      // A lucky guess is a right answer, and the rest only leads on to playing.
      std::erase_if(targets, [](const auto& target) {
        // Names of a single character are the keys of the gate, and of these only 1 stays. Among
        // the longer names, the points and StartButton are taken out.
        return target.name.size() == 1 ? target.name != "1"
                                       : target.name.starts_with("Point") || target.name == "StartButton";
      });
      // Without targets the modulo would divide by zero, so that round only waits.
      if (!targets.empty()) game->Tap(targets[chance() % targets.size()].pixel);
      // Waits between 0 and 0.35 s, so that some taps fall into a transition that is still
      // running.
      game->Wait(0.05F * (chance() % 8));
    }
  }
  // Shows that the taps did reach the promotion and the gate. Without this, the empty lists below
  // would prove little.
  EXPECT_THAT(Events("AdsDialogOpened"), Not(IsEmpty()));
  EXPECT_THAT(Events("ParentGate"), Contains(Contains(Pair("context", "ParentsSection"))));
  EXPECT_THAT(Events("ParentsSectionOpened"), IsEmpty());
  EXPECT_THAT(Urls(), IsEmpty());
}

TEST_F(ParentsSectionJourney, TheModeIsShownAndChanged) {
  LaunchAtMap();
  OpenParentsPage("ModeTab");
  Press("GameModeButton");
  Press("Mode_Custom");
  // The first OkButton confirms the mode, the second the question that follows a change.
  Choose("OkButton");
  Choose("OkButton");
  EXPECT_EQ(game->Stored("GameState.GameMode"), "Custom");
  EXPECT_TRUE(Read("mode.Custom"));
  EXPECT_FALSE(Read("mode.x10") || Read("mode.x12"));
}

TEST_F(ParentsSectionJourney, TheNumbersFormatIsOfferedOnlyInArabic) {
  LaunchAtMap();
  OpenParentsPage("SettingsTab");
  for (const std::string code : {"he", "ar", "en"}) {
    Engine::Localization::Instance().SelectLocale({code});
    // No time passes after the switch, so the button has to come and go with the language at once.
    EXPECT_EQ(CanTap("NumbersFormatButton"), code == "ar");
  }
}

TEST_F(ParentsSectionJourney, ThePrivacyPolicyOfTheConsentDialogIsBehindTheGate) {
  Launch({.language = "zh-Hans", .settings = {{"store", "Huawei"}}});
  Press("PrivacyPolicyButton");
  // The press on the link opens nothing yet. The address is opened only after the gate has been
  // passed.
  EXPECT_THAT(Urls(), IsEmpty());
  PassGate();
  EXPECT_THAT(Urls(), SizeIs(1));
}

TEST_F(ParentsSectionJourney, TheContactPageOpensTheMailAndTheLinks) {
  LaunchAtMap();
  OpenParentsPage("ContactTab");
  Press("ContactUsButton");
  Choose("CancelButton");
  Press("ContactUsButton");
  Choose("OkButton");
  Press("PrivacyPolicyButton");
  Press("RateGameLink");

  // The question mark is escaped because it belongs to the address. The 36 characters between the
  // encoded brackets are hexadecimal digits and hyphens, the length of a written UUID.
  const std::string mail =
      "mailto:support@example.com\\?subject=Times%20Trail%20feedback%20%5B[-0-9a-f]{36}%5D&body=";
  EXPECT_THAT(Urls(), ElementsAre(MatchesRegex(mail), "https://example.com/times-trail/privacy",
                                  "https://play.google.com/store/apps/details?id=com.example.timestrail"));
  // The dialog was opened twice, but the cancelled round leaves neither an address nor an event.
  EXPECT_THAT(Events("ContactUs"), SizeIs(1));
  EXPECT_FALSE(CanTap("JoinButton") || CanTap("InterviewButton"));
}

TEST_F(ParentsSectionJourney, TheInterviewComesBeforeTheBetaClub) {
  LaunchAtMap({.level = "3.2"}, {{"BetaTesters.MinLevelToEnableBeta", 100},
                                 {"InterviewRequest.BetaButton.IsEnabled", true},
                                 {"InterviewRequest.BetaButton.InterviewLink", "https://example.com/talk"}});
  OpenParentsPage("ContactTab");
  // Cancelled first and accepted second, which also shows that a cancel leaves the button in
  // place.
  for (const char* choice : {"CancelButton", "OkButton"}) {
    Press("InterviewButton");
    Choose(choice);
  }
  // Level 3.2 is well past the minimum of 100, so it is the interview that keeps the club's button
  // away.
  EXPECT_FALSE(CanTap("JoinButton"));
  EXPECT_THAT(Urls(), ElementsAre("https://example.com/talk"));
  EXPECT_THAT(Events("InterviewRequestDialogShown"),
              ElementsAre(Contains(Pair("result", "Skipped")), Contains(Pair("result", "LinkFollowed"))));
}

}  // namespace
