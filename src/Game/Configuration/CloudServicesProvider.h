#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Async/TaskCompletionSource.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// Initialises the cloud services and signs in, once each however many ask. A step is retried until it
/// succeeds or the token is cancelled; its task never fails, and after a cancellation it never ends.
class CloudServicesProvider final : public FlowOwner {
 public:
  CloudServicesProvider(std::string environmentName, CancellationToken cancellationToken)
      : environmentName_(std::move(environmentName)), cancellationToken_(std::move(cancellationToken)) {}

  Task<> InitializeAndSignInAnonymously();
  Task<> Initialize();
  Task<> SignInAnonymously();

  /// Seconds of game time.
  static float GetDelayFor(int numberOfFailedAttempts);

 private:
  using Completion = std::optional<TaskCompletionSource<>>;

  struct Step {
    std::string action;
    bool checkForInternetConnection = false;
    std::function<Task<>()> operation;
  };

  Task<> Shared(Completion& completion, Step step);
  Task<> Retry(Step step, TaskCompletionSource<> completion);

  std::string environmentName_;
  CancellationToken cancellationToken_;
  Completion initializationCompleted_;
  Completion authenticationCompleted_;
};

}  // namespace Corvel::Multiplication
