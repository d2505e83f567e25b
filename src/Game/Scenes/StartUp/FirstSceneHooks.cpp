/*
 * Subscribes four static initialisers to the application's event that follows the first scene, in
 * the order of the list.
 */
#include "Game/Scenes/StartUp/FirstSceneHooks.h"

#include "Engine/Application.h"
#include "Game/Analytics/ApplicationTrackers.h"
#include "Game/Infrastructure/Diagnostics/CrashReports.h"
#include "Game/Infrastructure/Diagnostics/LogStorage.h"
#include "Game/Localization/DeviceLanguageLocaleSelector.h"

namespace Corvel::Multiplication {

void InstallFirstSceneHooks() {
  // The subscriptions are kept in a lazily made object that outlasts this call. A second call
  // would add the same hooks to it again.
  Subscription& hooks = Lazy([] { return Subscription(); });
  for (const auto hook :
       {LogStorage::InitializeOnLoad, EnableErrorAttachments::InitializeOnLoad,
        DeviceLanguageLocaleSelector::InitializeOnLoad, ApplicationOpeningTracker::InitializeOnLoad}) {
    hooks += Application::Current().afterFirstScene.Subscribe(hook);
  }
}

}  // namespace Corvel::Multiplication
