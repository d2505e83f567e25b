/*
 * Names the level scenes and makes the two scene loaders, which differ only in their own name and
 * minimum duration: both use the same loading scene and report to the same progress variable.
 */
#include "Content/Assets/Scenes.h"

#include <fmt/core.h>

#include "Content/Assets/Variables.h"
#include "Game/Infrastructure/Scenes/SceneLoaderAsset.h"

namespace Content::Scenes {
namespace {

Ref<SceneLoader> NewLoader(std::string name, float minimumDurationInSeconds) {
  auto loader = Asset::Create<SceneLoaderAsset>(std::move(name));
  loader->sceneLoadingScene = Loading;
  loader->progress = Variables::LoadingProgress();
  loader->minimumDurationInSeconds = minimumDurationInSeconds;
  return loader;
}

}  // namespace

// Level(2, 3) is the scene "level_2_3". The level scenes are registered through this function too,
// so a change of format reaches both sides.
SceneReference Level(int sectionId, int levelId) {
  return {fmt::format("level_{}_{}", sectionId, levelId)};
}

Ref<SceneLoader> Loader() {
  return Lazy([] { return NewLoader("SceneLoader", 0.5F); });
}

Ref<SceneLoader> OpeningLoader() {
  return Lazy([] { return NewLoader("OpeningLoader", 0.01F); });
}

}  // namespace Content::Scenes
