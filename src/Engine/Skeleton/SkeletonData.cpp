/*
 * Looks up parts of the skeleton data by name, with an empty result for an unknown name. Bones and
 * slots are searched one by one and yield an index, while skins and animations come from maps.
 */
#include "Engine/Skeleton/SkeletonData.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& all, std::string_view name) {
  const auto found = std::ranges::find(all, name, &Named::name);
  if (found == all.end()) return std::nullopt;
  return static_cast<int>(found - all.begin());
}

}  // namespace

std::optional<int> SkeletonData::FindBone(std::string_view name) const {
  return IndexOf(bones, name);
}

std::optional<int> SkeletonData::FindSlot(std::string_view name) const {
  return IndexOf(slots, name);
}

SharedSkin SkeletonData::FindSkin(std::string_view name) const {
  const auto found = skins.find(name);
  return found != skins.end() ? found->second : nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto found = animations.find(name);
  // Points into the map, where adding other animations does not move it.
  return found != animations.end() ? &found->second : nullptr;
}

}  // namespace Engine
