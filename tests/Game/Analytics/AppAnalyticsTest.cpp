/*
 * Sends analytics events through their public functions and compares the exact text that the
 * recording back ends receive. Names, order and spelling of the properties are part of the
 * contract, so the expected strings are written out in full. The later tests follow a run of the
 * app through opening, loss of focus, pause and restart, and then the case in which the install id
 * can't be had.
 */
#include "Engine/Core/Guid.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/Analytics/ApplicationTrackers.h"
#include "Game/Analytics/ConversionAnalytics.h"
#include "Game/Player/CustomModeState.h"
#include "Game/Player/GameState.h"
#include "Support/EngineTest.h"

namespace Corvel::Multiplication {
namespace {

using namespace testing;
using namespace AppAnalytics;
using AppAnalyticsTest = EngineTest;

TEST_F(AppAnalyticsTest, AnEventIsLoggedAndReachesBothBackEndsWithAnIdOfItsOwn) {
  Workflow::ContactUs();
  Workflow::ContactUs();
  const auto sent = analytics->Named("ContactUs");
  // Equality covers the id as well, so it must be made once per event, before the event is handed
  // to the two back ends.
  EXPECT_EQ(conversionAnalytics->Named("ContactUs"), sent);
  EXPECT_TRUE(IsGuid(sent.at(0).At("CustomEventId")));
  EXPECT_NE(sent.at(0), sent.at(1));
  // The pattern fixes widths: ten characters of date, twelve of time and the 36 of a GUID with its
  // dashes.
  EXPECT_THAT(log.back(), MatchesRegex(R"(\[[-0-9]{10} [0-9:.]{12}\]  \[ContactUs\]: CustomEventId: .{36})"));
}

TEST_F(AppAnalyticsTest, LevelEventsSpellTheirValuesAndNameCustomFactorsOnlyInThatMode) {
  GameState::CustomModeSettings().Operand1Values() = {2, 5};
  GameState::CustomModeSettings().Operand2Values() = {1, 2, 3};
  // The operands are already set, but the mode is not yet custom, so their properties are sent
  // with empty values.
  Levels::LevelStarted("2.6", true, false, true);
  GameState::Mode().SetValue(GameMode::Custom);
  Levels::LevelCompleted("2.6", false, true, false, 0.1F, true);
  // Tasks are joined without spaces, as in 3×4,7×8, and an empty list still keeps its property
  // name.
  Levels::ActionCompleted("2.6", "2.6.3", InputType::Input, 12, Levels::ActionCompletionStatus::Failed,
                          {{3, 4, InputType::Input}, {7, 8, InputType::Input}}, {}, 3);

  EXPECT_THAT(
      analytics->Summaries(),
      ElementsAre(
          "LevelStarted levelId: 2.6, isReplay: True, musicIsOn: False, soundFxIsOn: True, isCustomMode: "
          "False, "
          "customModeOperands1: , customModeOperands2: , customModeSwipeOperands: ",
          "LevelCompleted levelId: 2.6, isReplay: False, musicIsOn: True, soundFxIsOn: False, duration: 0.1, "
          "completed: True, isCustomMode: True, customModeOperands1: 2,5, customModeOperands2: 1,2,3, "
          "customModeSwipeOperands: True",
          "ActionCompleted levelId: 2.6, actionId: 2.6.3, actionType: Input, duration: 12, "
          "completionStatus: Failed, successTasks: 3×4,7×8, failedTasks: , numberOfMistakes: 3"));
}

TEST_F(AppAnalyticsTest, LikeValuesGoUnderTheirOwnNamesInTheOrderThatTheBackEndsKnow) {
  using namespace Tarnwell::Areas;
  // Neighbouring arguments share a type, so swapping two of them would still compile; distinct
  // values make such a swap visible.
  AppAnalytics::Inventory::LookChanged("2.6", "hat", "glasses", "hammer", "body");
  // Default values are enough here: the pattern asks for some word as result and type, and for an
  // empty context.
  Workflow::RateUsRequested(RateUsDialogType{}, RateUsRequestResult{});
  Workflow::ReviewUsClicked(true, false);
  Workflow::GameModeChanged(GameMode::x12, GameMode::Custom, false);
  Workflow::LogInformation("what", "where");
  // The details travel as JSON inside the source property, where the duration is a quoted string
  // but the attempt number and error code are bare numbers.
  CloudServices::ActionAttemptFailed("Initialize", Seconds(0.8421), 2, "", 503);

  EXPECT_THAT(
      analytics->Summaries(),
      ElementsAre("LookChanged levelId: 2.6, hatId: hat, glassId: glasses, hammerId: hammer, bodyId: body",
                  MatchesRegex(R"(RateUsRequested result: \w+, dialogType: \w+, context: )"),
                  "ReviewUsClicked selectedOk: True, parentsGatePassed: False",
                  "GameModeChanged from: x12, to: Custom, initial: False",
                  "LogInformation message: what, source: where",
                  "Action group: CloudCoreService, action: Initialize, source: "
                  R"({"attemptNumber":2,"exceptionName":"","errorCode":503,"duration":"0.8421"})"));
}

TEST_F(AppAnalyticsTest, ARunIsTrackedFromItsOpeningToItsQuit) {
  crashReporter->installId = "id";
  ApplicationOpeningTracker::InitializeOnLoad();
  ConversionAnalytics::Initialize().Result();
  ApplicationLifetimeTracker::Initialize().Result();
  Application::Current().SetFocused(false);
  Application::Current().SetPaused(true);
  // The restart accounts for the closing AppClosed event.
  Restart();
  // This second opening raises the stored count to 2 but adds no AppOpened event, since the
  // lifetime tracker is not initialized again.
  ApplicationOpeningTracker::InitializeOnLoad();

  EXPECT_EQ(ApplicationOpeningTracker::NumberOfOpenings(), 2);
  EXPECT_TRUE(conversionAnalytics->collecting);
  EXPECT_EQ(conversionAnalytics->userId, "id");
  EXPECT_THAT(analytics->Summaries(),
              ElementsAre(StartsWith("AppOpened installId: id, build_store: GooglePlay, build_version: "),
                          "Action group: App, action: Focused, source: False",
                          "Action group: App, action: Paused, source: True", "AppClosed "));
}

TEST_F(AppAnalyticsTest, AFailingInstallIdStopsTheLifetimeTrackerButNotTheSetUp) {
  crashReporter->installIdFails = true;
  // The failure ends up as one logged error here, while the lifetime tracker below passes it on
  // and sends no event at all.
  EXPECT_NO_THROW(ConversionAnalytics::Initialize().Result());
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_THROW(ApplicationLifetimeTracker::Initialize().Result(), std::runtime_error);
  EXPECT_THAT(analytics->events, IsEmpty());
}

}  // namespace
}  // namespace Corvel::Multiplication
