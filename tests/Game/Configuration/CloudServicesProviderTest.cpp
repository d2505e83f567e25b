/*
 * Drives the cloud sign-in through scripted failures and simulated time, and reads the outcome
 * back from analytics events and crash reports. The fake cloud hands out its queued exceptions one
 * call at a time, and the provider under test retries after growing delays until a call succeeds
 * or its token is cancelled. Failures must be queued before the provider is called, because the
 * first attempt is made at once.
 */
#include <deque>

#include "Engine/Services/ICloudServices.h"
#include "Game/Configuration/CloudServicesProvider.h"
#include "Support/EngineTest.h"

namespace Corvel::Multiplication {
namespace {

using namespace testing;

/// Each call uses up the next failure, and succeeds when there is none left.
struct FlakyCloud final : ICloudServices {
  std::deque<std::exception_ptr> failures;
  bool reachable = true;
  RuntimeConfig config;

  // Initialize, SignInAnonymously and FetchConfig share this queue, so a queued failure hits
  // whichever of them is called next.
  Task<> Call() {
    if (failures.empty()) co_return;
    const auto failure = failures.front();
    // The failure is copied and removed before it is thrown; otherwise the next attempt would meet
    // the same one again.
    failures.pop_front();
    std::rethrow_exception(failure);
  }

  Task<> Initialize(std::string) override { return Call(); }
  Task<> SignInAnonymously() override { return Call(); }
  Task<> FetchConfig(ConfigRequest, CancellationToken) override { return Call(); }
  CloudServicesState State() const override { return {}; }
  bool IsReachable() const override { return reachable; }
  bool IsSignedIn() const override { return false; }
  const RuntimeConfig& Config() const override { return config; }
};

struct CloudServicesProviderTest : EngineTest {
  FlakyCloud& cloud = Slot<Device>().Make<ICloudServices, FlakyCloud>();
  // Has to be declared before the provider, since members are initialised in order of declaration
  // and the provider takes this token.
  CancellationSource lifetime;
  CloudServicesProvider provider{"production", lifetime.Token()};

  std::vector<std::string> Attempts() const {
    std::vector<std::string> attempts;
    for (const TextMap& event : analytics->Named("Action")) {
      // Joins the step's name to its JSON details, giving texts such as
      // SignInAnonymously{"attemptNumber":1,"duration":"0"}.
      attempts.push_back(event.At("action") + event.At("source"));
    }
    return attempts;
  }
};

TEST_F(CloudServicesProviderTest, CallersShareOneRunOfRetriesThatBackOff) {
  cloud.failures = {std::make_exception_ptr(ServicesInitializationException("down")),
                    std::make_exception_ptr(RequestFailedException(53, "busy")),
                    std::make_exception_ptr(std::runtime_error("unexpected"))};
  const auto first = provider.InitializeAndSignInAnonymously();
  const auto second = provider.InitializeAndSignInAnonymously();
  // The attempts fall at 0, 2, 17 and 47 seconds. This stops just short of the fourth, and the
  // next wait steps over it.
  Wait(2 + 15 + 30 - 0.1F);
  EXPECT_FALSE(first.IsDone());
  Wait(0.2F);

  EXPECT_TRUE(first.IsDone() && second.IsDone());
  // The std::runtime_error of attempt 3 goes to the crash reporter instead of analytics, which is
  // why the list below jumps from attempt 2 to attempt 4. The two expected exception types are not
  // reported as crashes. A second run for the second caller would show up as further entries.
  EXPECT_THAT(crashReporter->reports, SizeIs(1));
  EXPECT_THAT(
      Attempts(),
      ElementsAre(
          R"(Initialize{"attemptNumber":1,"exceptionName":"ServicesInitializationException","errorCode":0,)"
          R"("duration":"0"})",
          HasSubstr(R"(2,"exceptionName":"RequestFailedException","errorCode":53,"duration":"2)"),
          StartsWith(R"(Initialize{"attemptNumber":4,"duration":"47)"),
          R"(SignInAnonymously{"attemptNumber":1,"duration":"0"})"));
  // The delay stops growing at half an hour, however many attempts have failed.
  EXPECT_EQ(CloudServicesProvider::GetDelayFor(1000), 30 * 60);
}

TEST_F(CloudServicesProviderTest, OfflineAttemptsAreCountedButNotReported) {
  cloud.reachable = false;
  const auto signIn = provider.SignInAnonymously();
  // Attempts 1 and 2 fall at 0 and 2 seconds, both offline. The third comes 15 seconds later, at
  // 17, which is inside the second wait, and succeeds under the number 3.
  Wait(3);
  cloud.reachable = true;
  Wait(15);
  EXPECT_THAT(Attempts(), ElementsAre(StartsWith(R"(SignInAnonymously{"attemptNumber":3,)")));
}

TEST_F(CloudServicesProviderTest, CancellingEndsTheRetries) {
  cloud.failures = {std::make_exception_ptr(AuthenticationException("who?"))};
  const auto signIn = provider.SignInAnonymously();
  lifetime.Cancel();
  // Longer than the 2 seconds before a second attempt. That attempt would find no failure left and
  // succeed, so an unfinished task and a single event show that the retry was dropped.
  Wait(3);
  EXPECT_FALSE(provider.SignInAnonymously().IsDone());
  EXPECT_THAT(Attempts(), ElementsAre(HasSubstr("AuthenticationException")));
}

}  // namespace
}  // namespace Corvel::Multiplication
