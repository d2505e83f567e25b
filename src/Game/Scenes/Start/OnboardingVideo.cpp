/*
 * Watches the onboarding clip and then loads the start scene, as one task begun when the component
 * starts. Watch ends at a click or shortly before the clip does, and tells the analytics which of
 * the two it was.
 */
#include "Game/Scenes/Start/OnboardingVideo.h"

#include "Engine/Async/Waits.h"
#include "Engine/Services/Assets.h"
#include "Game/Analytics/AppAnalytics.h"
#include "Game/Configuration/RemoteConfig.h"
#include "Game/Game.h"
#include "Game/Infrastructure/Diagnostics/Exceptions.h"
#include "Game/Scenes/StartUp/StartUp.h"

namespace Corvel::Multiplication {
namespace {

/// The next scene is asked for this many seconds early, so that the picture never stands still.
constexpr float Overlap = 0.1F;

}  // namespace

Task<> OnboardingVideo::Run() const {
  // Only AssetError leads on to the start scene. Any other exception, such as a cancellation,
  // leaves Run before the load.
  try {
    co_await Watch();
  } catch (const AssetError&) {
    Exceptions::Report(std::current_exception());
  }
  co_await StartUp::LoadStartScene(Game::Instance().Scenes());
}

Task<> OnboardingVideo::Watch() const {
  skipButton->Owner().SetActive(Game::Instance().RemoteConfig().onboardingVideo.isSkippable.Value());
  AppAnalytics::OnboardingVideo::Started();
  videoPlayer->Play(videoClip);

  // The result is the index of the wait that ended first, so 0 is the click. A clip of 12 seconds
  // waits 11.9.
  const bool skipped =
      co_await WhenAny({skipButton->WaitForClick(), Delay(videoPlayer->Length() - Overlap)}) == 0;
  videoPlayer->Pause();
  if (skipped) {
    AppAnalytics::OnboardingVideo::Skipped(videoPlayer->Time());
  } else {
    AppAnalytics::OnboardingVideo::Completed();
  }
}

}  // namespace Corvel::Multiplication
