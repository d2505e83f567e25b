/*
 * Runs initialization and anonymous sign-in as shared background steps that are retried with
 * growing pauses. Shared starts the Retry loop at the first request for a step and gives later
 * callers the same completion. Retry calls Attempt until one succeeds, and only then completes the
 * task that callers await. InitializeAndSignInAnonymously awaits the first step before starting
 * the second; SignInAnonymously by itself does not wait for initialization.
 */
#include "Game/Configuration/CloudServicesProvider.h"

#include <algorithm>
#include <array>

#include "Engine/Async/Waits.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Device.h"
#include "Engine/Services/ICloudServices.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/Infrastructure/Diagnostics/Exceptions.h"

namespace Corvel::Multiplication {
namespace {

constexpr std::array<float, 6> DelayPerAttempt{2, 15, 30, 2 * 60, 10 * 60, 30 * 60};

/// Reports how the attempt ended, and answers whether it succeeded.
Task<bool> Attempt(std::string action, std::function<Task<>()> operation, int attempt, DateTime start) {
  // The reported time runs from the start of the first attempt, so it includes the pauses between
  // attempts.
  const auto reportFailure = [&](const char* exceptionName, int errorCode) {
    AppAnalytics::CloudServices::ActionAttemptFailed(action, DateTime::UtcNow() - start, attempt,
                                                     exceptionName, errorCode);
  };
  try {
    co_await operation();
    AppAnalytics::CloudServices::ActionCompleted(action, attempt, DateTime::UtcNow() - start);
    co_return true;
  } catch (const ServicesInitializationException&) {
    reportFailure("ServicesInitializationException", 0);
  } catch (const AuthenticationException&) {
    reportFailure("AuthenticationException", 0);
  } catch (const RequestFailedException& error) {
    reportFailure("RequestFailedException", error.errorCode);
  } catch (...) {
    Exceptions::Report(std::current_exception());
  }
  co_return false;
}

}  // namespace

Task<> CloudServicesProvider::InitializeAndSignInAnonymously() {
  co_await Initialize();
  co_await SignInAnonymously();
}

Task<> CloudServicesProvider::Initialize() {
  const auto initialize = [this] { return Service<ICloudServices>().Initialize(environmentName_); };
  return Shared(initializationCompleted_, {.action = "Initialize", .operation = initialize});
}

Task<> CloudServicesProvider::SignInAnonymously() {
  const auto signIn = [] { return Service<ICloudServices>().SignInAnonymously(); };
  return Shared(authenticationCompleted_,
                {.action = "SignInAnonymously", .checkForInternetConnection = true, .operation = signIn});
}

float CloudServicesProvider::GetDelayFor(int numberOfFailedAttempts) {
  // A count below 1 uses the first delay and one above 6 the last: 3 gives 30 seconds, 7 gives
  // 1800.
  return DelayPerAttempt[std::clamp<int>(numberOfFailedAttempts, 1, DelayPerAttempt.size()) - 1];
}

Task<> CloudServicesProvider::Shared(Completion& completion, Step step) {
  // The optional stays filled after success, so later calls start no second loop.
  if (!completion) Spawn(Retry(std::move(step), completion.emplace()));
  return completion->GetTask();
}

Task<> CloudServicesProvider::Retry(Step step, TaskCompletionSource<> completion) {
  const DateTime start = DateTime::UtcNow();
  for (int attempt = 1;; ++attempt) {
    const bool worthTrying = !step.checkForInternetConnection || Service<ICloudServices>().IsReachable();
    // An attempt skipped for lack of a connection still counts: when the first two are offline,
    // the first real sign-in is attempt 3, after pauses of 2 and 15 seconds.
    if (worthTrying && co_await Attempt(step.action, step.operation, attempt, start)) break;
    // The loop looks at the token only here; a running operation is not given it.
    co_await Delay(GetDelayFor(attempt), cancellationToken_);
  }
  completion.TrySetResult();
}

}  // namespace Corvel::Multiplication
