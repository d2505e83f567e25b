#include "Content/Assets/Scenes.h"

#include <fmt/core.h>

#include "Content/Assets/Variables.h"
#include "Game/Infrastructure/Scenes/SceneLoaderAsset.h"

namespace Content::Scenes {

SceneReference Level(int sectionId, int levelId) {
  return {fmt::format("level_{}_{}", sectionId, levelId)};
}

Ref<SceneLoader> Loader() {
  return Lazy([] {
    auto loader = Asset::Create<SceneLoaderAsset>("SceneLoader");
    loader->sceneLoadingScene = Loading;
    loader->progress = Variables::LoadingProgress();
    return loader;
  });
}

}  // namespace Content::Scenes
