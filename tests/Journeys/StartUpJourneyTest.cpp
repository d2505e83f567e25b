/*
 * Checks the way from launch to the start screen: waiting for the remote configuration, broken or
 * lost assets, the dialogs that may come first, and the onboarding video. Most of the tests launch
 * against a local server that stays silent until it is given an answer, so a test decides when the
 * configuration arrives. Waiting is measured in frames of game time. The onboarding tests build on
 * the same fixture and switch the video on through that server.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>

#include "Content/Assets/Scenes.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Assets.h"
#include "Game/Configuration/RemoteConfig.h"
#include "Game/Game.h"
#include "Platform/AssetsFolder.h"
#include "Support/Journey.h"
#include "Support/LoopbackServer.h"
#include "Support/ShippedCopy.h"
#include "playtest/TemporaryFolder.h"

using namespace Content;
using namespace testing;

namespace {

class StartUpJourney : public Journey {
 protected:
  void LaunchWithServer(Playtest::Options options = {}) {
    options.settings["remoteConfigUrl"] = server.Url("/config");
    Launch(options);
  }

  /// In game time.
  float SecondsUntilStartButton() {
    int frames = 1;
    for (; !CanTap("StartButton") && frames < 600; ++frames) game->Wait(Playtest::Driver::FrameTime);
    return static_cast<float>(frames) / 60;
  }

  std::string LoadedInTime() const {
    return Events("RemoteConfigLoadedOnStart").at(0).At("wasLoadedBeforeMainScene");
  }

  // Returned by reference, so that a test can read the value or subscribe to its changes.
  static const auto& PromotionIsOn() { return Game::Instance().RemoteConfig().ydlButton.enabled; }

  LoopbackServer server;
};

TEST_F(StartUpJourney, StartsAtOnceAndCountsOneInstallationAndEveryOpening) {
  Launch({.offline = true});
  EXPECT_LE(SecondsUntilStartButton(), 0.25F);
  // The restarted game finds the stored data again, so it counts a second opening but no second
  // installation.
  game->Restart();
  SecondsUntilStartButton();
  EXPECT_THAT(Events("ApplicationInstalled"), SizeIs(1));
  EXPECT_THAT(Events("AppOpened"), SizeIs(2));
  EXPECT_EQ(game->Stored("App.NumberOfOpenings"), "2");
  EXPECT_EQ(game->Stored("App.InstallVersionCode"), Events("AppOpened").at(0).At("build_version_code"));

  game->Back();
  EXPECT_FALSE(game->IsRunning());
}

TEST_F(StartUpJourney, APromptAnswerAppliesBeforeTheFirstScene) {
  server.Answer("/config", {.body = R"({"YdlButton.Enabled": true})"});
  LaunchWithServer();
  // The value is checked as soon as the start-up scene is left, so it must have been applied
  // before that.
  WaitUntil("the start-up to end", [&] { return game->Scene() != Scenes::StartUp.name; });
  EXPECT_TRUE(PromotionIsOn().Value());
  EXPECT_EQ(LoadedInTime(), "True");
}

TEST_F(StartUpJourney, ASilentServerCostsTwoSecondsAndItsLateAnswerStillArrives) {
  LaunchWithServer();
  // The server got the request but has no answer yet. The start screen may come after 2.0 to 2.3
  // seconds of game time.
  EXPECT_NEAR(SecondsUntilStartButton(), 2.15, 0.15);
  EXPECT_EQ(LoadedInTime(), "False");

  // Declared before the subscription, so it is destroyed after it and the callback never writes to
  // a variable that is gone.
  bool heard = false;
  const Subscription listening = PromotionIsOn().Subscribe([&](bool on) { heard = on; });
  server.Answer("/config", {.body = R"({"YdlButton.Enabled": true})"});
  WaitUntil("the late answer", [&] { return heard; });
}

TEST_F(StartUpJourney, QuittingDuringTheWaitIsImmediate) {
  LaunchWithServer();
  // Quitting before the request is out would not test the wait. The time is then taken from a real
  // clock, since quitting must not block the program.
  WaitUntil("the request", [&] { return !server.Requests().empty(); });
  const auto before = std::chrono::steady_clock::now();
  game->Quit();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
  EXPECT_THAT(Events("RemoteConfigLoadedOnStart"), IsEmpty());
}

TEST_F(StartUpJourney, NeitherNoNetworkNorABadAnswerKeepsThePlayerOut) {
  LaunchWithServer({.offline = true});
  // Without a network the wait is about five seconds longer than with a silent server, and no
  // request is sent.
  EXPECT_NEAR(SecondsUntilStartButton(), 7.15, 0.15);
  EXPECT_THAT(server.Requests(), IsEmpty());

  // This is not JSON, but it is an answer: the game stops waiting for the server and starts with
  // the configuration it has.
  server.Answer("/config", {.body = "<html>"});
  LaunchWithServer();
  EXPECT_LT(SecondsUntilStartButton(), 2);
  EXPECT_EQ(LoadedInTime(), "False");
}

TEST_F(StartUpJourney, AStepThatFailsDoesNotKeepThePlayerOut) {
  const ShippedCopy assets;
  // The shipped files stay untouched, as only the copy gets the broken JSON. The game has to
  // report the file by name and start as fast as without the damage.
  assets.Replace("remote-config-environments.json", "[{");
  Launch({.assets = assets.Path()});
  EXPECT_LE(SecondsUntilStartButton(), 0.25F);
  EXPECT_THAT(game->happenings.reports, Contains(HasSubstr("remote-config-environments.json")));
}

TEST_F(StartUpJourney, ALostFileStopsTheStartAndIsNamed) {
  for (const char* file : {"sounds/swing.ogg", "pictures/icons/gift.svg", "skeletons/koala.json",
                           "locales/pl.json", "videos/onboarding.ogv", "speech/speech-1.json"}) {
    // A new copy for each file, so that exactly one is missing and the message can only be about
    // that one.
    const ShippedCopy assets;
    assets.Remove(file);
    EXPECT_THAT(
        [&] { Launch({.assets = assets.Path()}); },
        ThrowsMessage<AssetError>(StartsWith(fmt::format("Cannot load the asset {}: it is not in", file))));
  }
}

TEST_F(StartUpJourney, ASceneThatCannotBeBuiltEndsTheGame) {
  Launch();
  // This has to happen while the start-up scene is still running, before the start screen is built
  // by its own function.
  SceneManager::Instance().Register(
      Scenes::StartPlaying, [](SceneObject&) { throw std::runtime_error("the start screen is broken"); });
  for (int frames = 0; game->IsRunning() && frames < 60; ++frames) game->Wait(Playtest::Driver::FrameTime);
  EXPECT_FALSE(game->IsRunning());
  EXPECT_TRUE(game->HasFailed());
  EXPECT_THAT(std::exchange(game->happenings.errors, {}),
              ElementsAre("std::runtime_error: the start screen is broken"));
}

TEST_F(StartUpJourney, ATesterPicksTheEnvironment) {
  server.Answer("/config", {.body = "{}"});
  // Production is picked in the list both times, but only OK keeps the choice. After Cancel the
  // request still names staging.
  for (const auto& [button, environment] :
       {std::pair("OkButton", "production"), {"CancelButton", "staging"}}) {
    LaunchWithServer({.settings = {{"releaseType", "Staging"}}});
    Press("EnvironmentDropdown");
    game->Wait(0.3F);
    for (const auto& target : game->Look().targets) {
      if (target.label == "production") game->Tap(target.pixel);
    }
    Press(button);
    WaitForScene(Scenes::StartPlaying.name);
    // The server lives through both rounds, so the request of this launch is the last one.
    EXPECT_EQ(server.Requests().back().query.at("environmentName"), environment);
  }
}

TEST_F(StartUpJourney, OnlyTestersSeeErrorsAndOnlyForAWhile) {
  for (const std::string releaseType : {"Production", "PreRelease"}) {
    Launch({.settings = {{"releaseType", releaseType}}});
    Log::Error("Something <b>broke");
    Log::Warning("Only a warning");
    // The error was logged by the test itself and is no failure of the game.
    game->happenings.errors.clear();
    game->Wait(1);
    // Testers see the error but not the warning, and its tag appears as plain text instead of
    // changing the style.
    EXPECT_EQ(Read("Error").value_or(""), releaseType == "Production" ? "" : "[Error] Something <b>broke");
  }
  // Continues with the last launch, the PreRelease one, so that order of the loop matters.
  // Together with the second above, the message has had 15.1 seconds to go away.
  game->Wait(14.1F);
  EXPECT_FALSE(Read("Error"));
}

TEST_F(StartUpJourney, TheHuaweiStoreAsksInChineseUntilThePolicyIsAccepted) {
  // Both launches share this folder, so the second one sees what the first has stored. Quitting
  // without accepting must lead to the same question again.
  const Playtest::TemporaryFolder data;
  const Playtest::Options options{
      .data = data.path, .language = "zh-Hant", .settings = {{"store", "Huawei"}}};
  Launch(options);
  Press("CancelButton");
  WaitUntil("the game to quit", [&] { return !game->IsRunning(); });

  Launch(options);
  Press("OkButton");
  WaitUntil("the dialog to close", [&] { return CanTap("StartButton"); });
  game->Restart();
  game->Wait(1);
  EXPECT_TRUE(CanTap("StartButton"));
  // The folder is removed at the end of the test body, before the fixture is destroyed, so the
  // game has to end first.
  game->Quit();
}

/// What a script sees of a playtest that is started with these arguments: its standard error and exit status.
std::pair<std::string, int> RunPlaytest(const std::string& arguments) {
  // The order of the redirections matters: standard error goes to the pipe first, and only then is
  // standard output thrown away. The other way round both would be lost.
  const std::string command = fmt::format("{} {} 2>&1 >/dev/null </dev/null", PLAYTEST_PROGRAM, arguments);
  FILE* playtest = popen(command.c_str(), "r");
  std::string told;
  for (int c = 0; (c = std::fgetc(playtest)) != EOF;) told += static_cast<char>(c);
  const int status = pclose(playtest);
  // A program that was ended by a signal has no exit status and is told apart by -1.
  return {told, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(PlaytestStart, RefusesAnUnusableSettingInOneLine) {
  EXPECT_THAT(RunPlaytest("--set store=Foo"), Pair("The build setting 'store' cannot be 'Foo'.\n", 1));
  EXPECT_THAT(RunPlaytest("--set store="), Pair("The build setting 'store' cannot be ''.\n", 1));
  EXPECT_EQ(RunPlaytest("--set store=Amazon").second, 0);
}

class OnboardingJourney : public StartUpJourney {
 protected:
  void LaunchWithVideo(bool skippable, const std::string& language = "en") {
    // Doubled braces are single ones in the result, and the bool is written as true or false,
    // which is valid JSON.
    server.Answer("/config", {.body = fmt::format(R"({{"OnboardingVideo.Enabled": true,
                                                       "OnboardingVideo.Skippable": {}}})",
                                                  skippable)});
    LaunchWithServer({.language = language});
  }

  /// The game goes on with the shipped assets, except for the clip.
  void DamageTheClip() {
    // Everything but the videos is linked into a new folder. The videos folder has to be a real
    // one, because writing through a link would change the shipped clip. The game must already be
    // launched and the clip not yet opened, as the assets are replaced in the running game.
    const std::filesystem::path folder = assets.emplace().path;
    for (const auto& entry : std::filesystem::directory_iterator(Platform::AssetsFolder())) {
      const auto name = entry.path().filename();
      if (name != "videos") std::filesystem::create_symlink(entry.path(), folder / name);
    }
    std::filesystem::create_directory(folder / "videos");
    std::ofstream(folder / "videos/onboarding.ogv", std::ios::binary) << "no video";
    Slot<Device>().Make<Assets>(folder);
  }

  /// What was reported about the video by the time the start screen opens.
  std::vector<std::string> Reported() {
    WaitForScene(Scenes::StartPlaying.name);
    std::vector<std::string> actions;
    for (const auto& event : Events("OnboardingVideo")) actions.push_back(event.At("action"));
    return actions;
  }

  // Keeps the damaged copy in place after DamageTheClip returns, as the game goes on reading from
  // it.
  std::optional<Playtest::TemporaryFolder> assets;
};

TEST_F(OnboardingJourney, PlaysToItsEndOnTheFirstRunOnly) {
  LaunchWithVideo(false);
  WaitForScene(Scenes::OnboardingVideo.name);
  game->Wait(15);
  EXPECT_EQ(game->Scene(), Scenes::OnboardingVideo.name);
  // A video that cannot be skipped leaves nothing to tap.
  EXPECT_THAT(game->Look().targets, IsEmpty());
  EXPECT_THAT(Reported(), ElementsAre("Started", "Completed"));

  game->Restart();
  // Still the two events of the first run, so the second one has not started the video.
  EXPECT_THAT(Reported(), SizeIs(2));
}

TEST_F(OnboardingJourney, CanBeSkippedOrBrokenOrInAnotherLanguage) {
  LaunchWithVideo(true);
  Press("ProceedButton");
  EXPECT_THAT(Reported(), ElementsAre("Started", "Skipped"));

  LaunchWithVideo(false);
  DamageTheClip();
  // A clip that cannot be played is neither completed nor skipped, but the start screen still
  // opens.
  EXPECT_THAT(Reported(), ElementsAre("Started"));

  LaunchWithVideo(true, "de");
  EXPECT_THAT(Reported(), IsEmpty());
}

}  // namespace
