/*
 * Keeps created assets in one shared list, in order of creation, until they are ended together.
 */
#include "Engine/Scene/Asset.h"

#include <vector>

namespace Engine {
namespace {

std::vector<std::unique_ptr<Asset>>& AllAssets() {
  return Lazy([] { return std::vector<std::unique_ptr<Asset>>(); });
}

}  // namespace

void Asset::Keep(std::unique_ptr<Asset> asset, std::string name) {
  asset->name_ = std::move(name);
  AllAssets().push_back(std::move(asset));
}

void Asset::DestroyAll() {
  std::vector<Object*> objects;
  for (const auto& asset : AllAssets()) objects.push_back(asset.get());
  // All are retired before any memory is freed, so last hooks can still use other assets.
  Retire(objects);
  AllAssets().clear();
}

}  // namespace Engine
