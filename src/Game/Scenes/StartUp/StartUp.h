#pragma once

#include <memory>
#include <vector>

#include "Engine/Locale/LocalizedString.h"
#include "Game/Configuration/StartupDevelopmentDialog.h"
#include "Game/Scenes/StartUp/SceneRegistry.h"

namespace Corvel::Multiplication {

class CloudServicesProvider;
class InventoryAsset;
class RemoteConfigService;

/// Brings the services up, composes `Game` and opens the first interactive scene. A step that fails is
/// reported, and the others go on. The sign-in and the fetch last as long as this component does, so on an
/// object that is kept a late answer still applies.
class StartUp final : public Component {
 public:
  Ref<SceneRegistry> sceneRegistry;
  /// Opens the onboarding video.
  Ref<SceneLoader> loader;
  Ref<InventoryAsset> inventory;
  Template<StartupDevelopmentDialog> environmentSelectionDialog;
  std::vector<LocalizedString> localizedStringToPreload;

  static Task<> LoadStartScene(Ref<SceneRegistry> registry);

 private:
  void Start() override { Spawn(Run()); }

  Task<> Run();
  Task<RemoteConfigEnvironment> ChooseEnvironment() const;
  Task<> ComposeGame(RemoteConfigEnvironment environment);
  Task<> OpenFirstScene() const;

  std::shared_ptr<CloudServicesProvider> cloudServicesProvider_;
};

/// Makes the listed assets together with the first scene, rather than at their first use.
struct DataAssetsPreloader final : Component {
  std::vector<Ref<Asset>> dataAssets;
};

/// Where a port to Apple's devices attributes an installation to an advertisement. Others have nothing to do.
struct AppleAdsAttributionManager final : Component {};

}  // namespace Corvel::Multiplication
