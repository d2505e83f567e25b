/*
 * Launches the game repeatedly against a local server and checks which settings it ends up with:
 * those just fetched, those saved from an earlier good answer, or the defaults. A launch restarts
 * the game, points it at an address and starts signing in and fetching; the test then answers,
 * waits and reads the values. What the server and the network do must be set up before the step
 * that relies on it. The minimum beta level serves as the probe in most tests, with 1200 as its
 * default.
 */
#include "Engine/Services/BuildSettings.h"
#include "Engine/Services/IHttpClient.h"
#include "Game/Configuration/GameSettings.h"
#include "Game/Configuration/RemoteConfigDumps.h"
#include "Game/Configuration/RemoteConfigService.h"
#include "Game/Player/GameState.h"
#include "Game/Player/LevelsProgressState.h"
#include "Support/NetworkTest.h"
#include "Support/TemporaryFolder.h"

namespace Corvel::Multiplication {
namespace {

using namespace testing;
using namespace std::chrono_literals;

struct RemoteConfigTest : NetworkTest {
  RemoteConfigService* service = nullptr;

  /// Starts the game again and begins its fetch.
  Task<> Launch(const std::string& address, const std::string& environment = "live") {
    // The restart comes first, so the address override and the new service belong to the new run.
    // What was saved on the device carries over, and several tests depend on that.
    Restart();
    Service<BuildSettings>().Override("remoteConfigUrl", address);
    const auto provider = std::make_shared<CloudServicesProvider>(environment, CancellationToken());
    provider->Spawn(provider->InitializeAndSignInAnonymously());
    service = &Lazy([&] { return RemoteConfigService(provider, {environment, environment + "-id"}); });
    return service->InitializeAndFetchConfig({});
  }

  Task<> LaunchWith(const std::string& document) {
    server.Answer("/config", {.body = document});
    return Launch(server.Url("/config"));
  }

  // Reads 1200 when neither a fetched nor a saved document supplies a usable number.
  int MinLevel() const { return service->Config().betaClub.minLevelToEnableBeta.Value(); }
};

TEST_F(RemoteConfigTest, ALateAnswerReachesSubscribersAndItsChangesAreReported) {
  GameState::Progress().SetActiveSectionAndLevel(2, 6, false);
  GameSettings::App::SetInstallAppVersion({2, 1, 0, 7});
  GameSettings::App::SetInstallDate(DateTime::From({2024, 5, 1}, DateTimeKind::Utc));
  const auto fetch = Launch(server.Url("/config"));
  std::vector<bool> heard;
  const auto following =
      service->Config().onboardingVideo.isEnabled.Subscribe([&](bool on) { heard.push_back(on); });
  // The request is known to have arrived but has no answer yet, so the ten seconds that follow
  // make the answer a late one.
  StepUntil([&] { return !server.Requests().empty(); });
  Wait(10);
  server.Answer("/config", {.body = R"({"OnboardingVideo.Enabled": true, "Cinematic.CanSkipIntro": true,
    "Analytics.ConversionLevelsToTrack": "3.1, 3.2,3.3", "ZZExperiment.Colour": "blue",
    "ZZExperiment.Empty": "", "ZZExperiment.None": null,
    "ZZExperiment.List": [1, {"a": true}], "Other": 1})"});
  Finish(fetch);

  EXPECT_THAT(server.Requests().at(0).query,
              IsSupersetOf({Pair("environmentId", "live-id"), Pair("completed_level_code", "206"),
                            Pair("install_version_code", "2010007"), Pair("install_date", "20240501")}));
  EXPECT_EQ(server.Requests().at(0).query.at("userId"), crashReporter->installId);
  // Subscribing reports the current value at once, here the default false, and the fetched true
  // follows.
  EXPECT_THAT(heard, ElementsAre(false, true));
  // The separator is a comma with a space, so "3.2,3.3" stays one entry.
  EXPECT_THAT(service->Config().analytics.ConversionLevelsToTrack().Value(), ElementsAre("3.1", "3.2,3.3"));
  // The summary leaves out CanSkipIntro, whose fetched value equals its default, the empty and
  // null experiments, and the unknown key Other. Keys of known settings have their dot turned into
  // an underscore, while experiment keys keep theirs, and a list is written as compact JSON.
  EXPECT_EQ(analytics->Summaries().back(),
            "RemoteConfigApplied assignmentId: , environmentId: live-id, environmentName: live, "
            "Analytics_ConversionLevelsToTrack: 3.1, 3.2,3.3, OnboardingVideo_Enabled: True, "
            R"(ZZExperiment.Colour: blue, ZZExperiment.List: [1,{"a":true}])");

  // Moves the last update 26 hours and 5 minutes into the past. The dump shows the time without
  // whole days, so 26:05 reads as 02:05:00.
  RemoteConfigService::SetLastUpdateTime(RemoteConfigService::LastUpdateTime() + -(26h + 5min));
  EXPECT_THAT(RemoteConfigRegistryExtensions::DumpAllSettings(RemoteConfigRegistry::Instance(), {}),
              HasSubstr("From Server: 02:05:00.\n\nBetaTesters.MinLevelToEnableBeta: 1200\n"));
}

TEST_F(RemoteConfigTest, TheLastGoodAnswerOutlastsBadOnesAndServesOnlyItsEnvironment) {
  Finish(LaunchWith(R"({"BetaTesters.MinLevelToEnableBeta": 305})"));
  // Brackets nested 100,000 deep are well-formed JSON, but a parser that recurses without a limit
  // would exhaust the stack on them.
  const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  // Valid JSON, but two bytes over the limit because of the braces in front of the padding.
  const std::string large = "{}" + std::string(IHttpClient::MaxResponseBytes, ' ');
  for (const std::string& document : std::vector<std::string>{"<html>", "", "[]", deep, large}) {
    const auto fetch = LaunchWith(document);
    StepUntil([&] { return fetch.IsDone(); });
    EXPECT_ANY_THROW(fetch.Result());
    // Each launch restarts the game, so 305 can come only from the saved answer.
    EXPECT_EQ(MinLevel(), 305);
  }
  EXPECT_THAT(analytics->Named("RemoteConfigApplied"), SizeIs(1));

  // Both of these are still waiting when the game quits.
  auto fetch = Launch(server.Url("/never"), "staging");
  // The saved 305 belongs to the live environment, so staging falls back to the default while it
  // waits.
  EXPECT_EQ(MinLevel(), 1200);
  network->reachable = false;
  fetch = Launch(server.Url("/config"));
  // Back in live, the saved value is there before any answer and without a network.
  EXPECT_EQ(MinLevel(), 305);
  EXPECT_FALSE(Service<IHttpClient>().HasRequestInFlight());
}

TEST_F(RemoteConfigTest, AnEncryptedAddressIsFollowedOnlyToAnotherEncryptedOne) {
  LoopbackServer secure(LoopbackServer::Scheme::Https);
  secure.Answer("/config", {.body = R"({"BetaTesters.MinLevelToEnableBeta": 305})"});
  // A different number from the secure server's, so a redirect followed to the wrong place would
  // show in the value.
  server.Answer("/config", {.body = R"({"BetaTesters.MinLevelToEnableBeta": 306})"});
  secure.Answer("/moved", {.status = 301, .location = secure.Url("/config")});
  secure.Answer("/unencrypted", {.status = 302, .location = server.Url("/config")});
  Finish(Launch(secure.Url("/moved")));
  EXPECT_EQ(MinLevel(), 305);

  const auto fetch = Launch(secure.Url("/unencrypted"));
  StepUntil([&] { return fetch.IsDone(); });
  EXPECT_THROW(fetch.Result(), WebRequestException);
  EXPECT_EQ(MinLevel(), 305);
  // An exception alone could come after the plain server had been contacted; the empty list shows
  // that no request reached it.
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(RemoteConfigTest, AValueOfTheWrongTypeReadsAsItsDefault) {
  // 4294967301 is 2^32 + 5 and would become 5 if cut to 32 bits; 18446744073709551615 is 2^64 - 1
  // and would become -1. Neither text, fractions nor out-of-range numbers may be converted.
  for (const std::string value : {R"("5")", "5.5", "4294967301", "18446744073709551615", "true", "null"}) {
    Finish(LaunchWith(R"({"Cinematic.CanSkipIntro": 0, "BetaTesters.ApiEndpoint": 1,
                          "BetaTesters.MinLevelToEnableBeta": )" +
                      value + "}"));
    EXPECT_EQ(MinLevel(), 1200) << value;
    // The number 0 is not taken as false, so the default true stands. In the same way the number 1
    // does not become the text "1" below.
    EXPECT_TRUE(service->Config().cinematic.canSkipIntro.Value());
    EXPECT_EQ(service->Config().betaClub.apiServiceUrl.Value(), "");
  }
}

TEST_F(RemoteConfigTest, AFileServesAsTheDocumentAndNoAddressMeansTheDefaultsAtOnce) {
  const TemporaryFolder folder;
  folder.Write("my config", R"({"BetaTesters.MinLevelToEnableBeta": -7})");
  // The %20 has to be decoded to find the file, whose name contains a space.
  Finish(Launch("file://" + folder.path.string() + "/my%20config"));
  EXPECT_EQ(MinLevel(), -7);
  // This device supplies bytes without end, so reading to the end of the file would hang. The
  // failure is available without stepping the game.
  EXPECT_ANY_THROW(Launch("file:///dev/zero").Result());

  network->reachable = false;
  const auto fetch = Launch("");
  // Checked before any step. Reading the result then rethrows a failure if there was one.
  ASSERT_TRUE(fetch.IsDone());
  fetch.Result();
  // With no address the saved -7 is not used either.
  EXPECT_EQ(MinLevel(), 1200);
  EXPECT_THAT(analytics->Named("RemoteConfigApplied"), SizeIs(1));
}

TEST_F(RemoteConfigTest, EachReleaseTypeHasExactlyOneEnvironment) {
  auto settings = RemoteConfigProjectSettings::Load();
  using enum ReleaseType;
  for (const ReleaseType type : {Editor, Staging, PreRelease, Production}) {
    EXPECT_EQ(settings.GetEnvironmentFor(type).releaseType, type);
  }
  settings.environments = {{"a", "1", Staging}, {"b", "2", Staging}, {"c", "3"}};
  // Two entries claim Staging, so the choice is ambiguous. Editor has no entry, and the one that
  // names no release type is not taken for it.
  EXPECT_THROW(settings.GetEnvironmentFor(Staging), std::logic_error);
  EXPECT_THROW(settings.GetEnvironmentFor(Editor), std::logic_error);
}

}  // namespace
}  // namespace Corvel::Multiplication
