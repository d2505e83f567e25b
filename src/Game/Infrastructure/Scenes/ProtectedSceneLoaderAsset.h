#pragma once

#include <string>

#include "Engine/Scene/Template.h"
#include "Game/Infrastructure/Scenes/SceneLoader.h"

namespace Corvel::Infrastructure {

/// A check that the user must pass before a protected scene opens.
class ProtectedSceneGuard : public Component {
 public:
  /// Whether the user passed; `context` names what is guarded.
  virtual Task<bool> ChallengeUser(std::string context) = 0;
};

/// Puts a guard in front of another loader. Going back and reloading are not challenged.
class ProtectedSceneLoaderAsset final : public SceneLoader {
 public:
  Template<ProtectedSceneGuard> protectedSceneGuardTemplate;
  Ref<SceneLoader> loader;

  Task<bool> LoadScene(SceneReference sceneReference) override;
  Task<> ReloadCurrentScene() override { return loader->ReloadCurrentScene(); }
  Task<> NavigateBack() override { return loader->NavigateBack(); }

 private:
  Task<bool> ChallengeAndLoad(SceneReference target);

  Ref<ProtectedSceneGuard> guard_;
};

}  // namespace Corvel::Infrastructure
