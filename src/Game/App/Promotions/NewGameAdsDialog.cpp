/*
 * Brings the dialog in with a timeline and leads each game button through a fresh gate to that
 * game's store page. A failed challenge leaves the dialog open; a passed one, or the cancel
 * button, ends it.
 */
#include "Game/App/Promotions/NewGameAdsDialog.h"

#include "Engine/Core/Device.h"
#include "Engine/Scene/ScopedInstance.h"
#include "Engine/Services/IUrlOpener.h"
#include "Game/App/Promotions/TarnwellApp.h"
#include "Game/Infrastructure/Extensions/SceneObjectExtensions.h"
#include "Game/Infrastructure/TimelinePlaybackExtensions.h"

namespace Corvel::App {
namespace {

constexpr float SecondsBeforeDestruction = 0.1F;

}  // namespace

void NewGameAdsDialog::Start() {
  SceneObjectExtensions::DisableAll(contentObjects);
  untilDestroyed += cancelButton->clicked.Subscribe([this] { Spawn(Close()); });
  for (const auto& button : tryGameButtons) {
    untilDestroyed += button->clicked.Subscribe([this, button] { Spawn(OpenDownloadPage(button)); });
  }
  Spawn(PlayAsync(showTimeline));
}

Task<> NewGameAdsDialog::OpenDownloadPage(Ref<Button> button) {
  if (closing_) co_return;
  const TarnwellApp game = button->Owner().Get<TarnwellAppComponent>()->app;
  const ScopedInstance gate(protectedSceneGuardTemplate);
  if (!co_await gate->ChallengeUser(NameOf(game) + "GameAds")) co_return;

  Service<IUrlOpener>().Open(TarnwellAppsExtensions::GetDownloadPageLink(game));
  // The object lives on for a moment, and the flag makes clicks in that time do nothing.
  closing_ = true;
  Owner().DestroyAfter(SecondsBeforeDestruction);
}

Task<> NewGameAdsDialog::Close() {
  if (std::exchange(closing_, true)) co_return;
  // The show timeline may still be running if the user cancels early; once stopped, it cannot work
  // against the hide timeline.
  showTimeline->Stop();
  co_await PlayAsync(hideTimeline);
  Owner().DestroyAfter(SecondsBeforeDestruction);
}

}  // namespace Corvel::App
