/*
 * Runs the start-up as one sequence, from analytics and installation bookkeeping through the
 * choice of environment to the first scene. ComposeGame has to come before OpenFirstScene, because
 * the onboarding video reads its configuration and the scene registry through Game::Instance().
 * The waits for the sign-in and the fetch are bounded, so together they hold the opening back by
 * about seven seconds at most.
 */
#include "Game/Scenes/StartUp/StartUp.h"

#include "Engine/Async/FrameLoop.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Unhandled.h"
#include "Engine/Locale/Localization.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/Analytics/ApplicationTrackers.h"
#include "Game/Analytics/ConversionAnalytics.h"
#include "Game/Configuration/CloudServicesProvider.h"
#include "Game/Configuration/GameSettings.h"
#include "Game/Configuration/RemoteConfigService.h"
#include "Game/Game.h"
#include "Game/Infrastructure/Diagnostics/Exceptions.h"
#include "Game/Scenes/StartUp/NewInstallationDetector.h"

namespace Corvel::Multiplication {
namespace {

constexpr float LongestSignInWait = 5;
constexpr float LongestFetchWait = 2;

/// Reports the step's failure, and answers false for it. A cancellation is passed on.
Task<bool> Succeeds(AnyTask step) {
  try {
    co_await WhenAny({step});
    // True means only that the step threw nothing. A value that the step returns is dropped.
    co_return true;
  } catch (const OperationCanceled&) {
    throw;
  } catch (...) {
    Exceptions::Report(std::current_exception());
    co_return false;
  }
}

}  // namespace

Task<> StartUp::LoadStartScene(Ref<SceneRegistry> registry) {
  co_await registry->sceneLoader->LoadScene(registry->startPlaying);
}

Task<> StartUp::Run() {
  co_await ConversionAnalytics::Initialize();
  NewInstallationDetector::CheckAndUpdateState();
  co_await Succeeds(ApplicationLifetimeTracker::Initialize());
  const RemoteConfigEnvironment environment = co_await ChooseEnvironment();
  // The component may be gone by the time an environment is chosen, and the steps below use its
  // members.
  if (!IsAlive()) co_return;

  co_await Succeeds(ComposeGame(environment));
  // Each string has a guard of its own, so that a failure in one does not skip the rest.
  for (const LocalizedString& string : localizedStringToPreload) Guarded([&] { string.Get(); });
  co_await OpenFirstScene();
}

/// Without a usable list there is no environment to ask for, which the server may still answer.
Task<RemoteConfigEnvironment> StartUp::ChooseEnvironment() const {
  try {
    co_return co_await StartupDevelopmentDialog::Run(environmentSelectionDialog,
                                                     RemoteConfigProjectSettings::Load());
  } catch (...) {
    Exceptions::Report(std::current_exception());
    co_return RemoteConfigEnvironment();
  }
}

Task<> StartUp::ComposeGame(RemoteConfigEnvironment environment) {
  const double startTime = Frames().unscaledTime;
  cloudServicesProvider_ =
      std::make_shared<CloudServicesProvider>(environment.environmentName, DestroyToken());
  const Task<> signIn = cloudServicesProvider_->InitializeAndSignInAnonymously();

  const auto remoteConfig = std::make_shared<RemoteConfigService>(cloudServicesProvider_, environment);
  Game::Load(remoteConfig, sceneRegistry, inventory);
  const Task<bool> fetch = Succeeds(remoteConfig->InitializeAndFetchConfig(DestroyToken()));
  // Spawned, so that the fetch goes on after the wait below has given up on it. Succeeds has
  // already wrapped it, so a failure is reported there and ends as false.
  Spawn(fetch);

  // A sign-in that throws ends this method here. Run reports it and goes on to the first scene.
  co_await WhenAny({signIn, Delay(LongestSignInWait, DestroyToken())});
  // This limit starts only when the wait above is over: after a sign-in of 3 seconds, the fetch
  // has until second 5.
  co_await WhenAny({fetch, Delay(LongestFetchWait, DestroyToken())});
  // The result can be read only from a finished task, hence the order of the test. A fetch that is
  // still running counts as not loaded.
  AppAnalytics::RemoteConfig::RemoteConfigLoadedOnStart(
      fetch.IsDone() && fetch.Result(), AppAnalytics::Seconds(Frames().unscaledTime - startTime));
}

Task<> StartUp::OpenFirstScene() const {
  if (SceneManager::Instance().ActiveScene() == sceneRegistry->loadingProgress) co_return;

  bool showVideo = false;
  // If the setting cannot be read, showVideo stays false and the start scene opens.
  Guarded([&] { showVideo = GameSettings::OnboardingVideo::IsNeedToBeShown(); });
  // A video scene that fails to load gives false here, and control falls through to the start
  // scene.
  if (showVideo && co_await Succeeds(loader->LoadScene(sceneRegistry->onboardingVideo))) co_return;
  co_await LoadStartScene(sceneRegistry);
}

}  // namespace Corvel::Multiplication
