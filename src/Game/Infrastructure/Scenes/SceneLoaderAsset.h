#pragma once

#include <optional>

#include "Game/Infrastructure/Scenes/SceneLoader.h"
#include "Game/Infrastructure/Variables/Variable.h"

namespace Corvel::Infrastructure {

/// The standard loader: it shows the loading scene, publishes the progress and then activates the target.
/// A load that is asked for while any other is under way is ignored and answers false.
class SceneLoaderAsset final : public SceneLoader {
 public:
  SceneReference sceneLoadingScene;
  Ref<GlobalFloatVariable> progress;
  float minimumDurationInSeconds = 0.5F;

  Task<bool> LoadScene(SceneReference sceneReference) override;
  Task<> ReloadCurrentScene() override;
  Task<> NavigateBack() override;

 private:
  Task<bool> Load(SceneReference target);
  Task<> LoadHeldBack(SceneReference target);

  std::optional<SceneReference> previousScene_;
};

}  // namespace Corvel::Infrastructure
