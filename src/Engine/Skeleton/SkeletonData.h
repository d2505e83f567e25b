#pragma once

#include <map>
#include <string_view>

#include "Engine/Skeleton/Animation.h"

namespace Engine {

struct BoneData {
  std::string name;
  std::optional<int> parent;
  BonePose setup;
};

struct SlotData {
  std::string name;
  int bone;
  AttachmentId setup;
};

/// What all the characters of one kind share: the contents of a skeleton file.
struct SkeletonData {
  float defaultMix = 0;
  /// Parents before their children.
  std::vector<BoneData> bones;
  /// Back to front.
  std::vector<SlotData> slots;
  std::map<std::string, SharedSkin, std::less<>> skins;
  std::map<std::string, Animation, std::less<>> animations;

  std::optional<int> FindBone(std::string_view name) const;
  std::optional<int> FindSlot(std::string_view name) const;
  SharedSkin FindSkin(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
  /// Replaces any animation of the same name.
  void AddAnimation(const Animation& animation) { animations[animation.name] = animation; }
};

}  // namespace Engine
