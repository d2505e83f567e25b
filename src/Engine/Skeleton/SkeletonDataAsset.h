#pragma once

#include "Engine/Scene/Asset.h"
#include "Engine/Skeleton/SkeletonData.h"

namespace Engine {

class AnimationReferenceAsset;

/// Changes a skeleton's data as it loads.
class SkeletonDataModifier : public Asset {
 public:
  virtual void Apply(SkeletonData& skeletonData) const = 0;
};

/// The file in `skeletons/` that has this asset's name, read when it is first needed.
class SkeletonDataAsset final : public Asset {
 public:
  /// Applied in order, so they must be listed before the data is first used.
  std::vector<Ref<SkeletonDataModifier>> modifiers;

  /// The run's one asset for a name such as "koala".
  static Ref<SkeletonDataAsset> Named(const std::string& name);

  const SkeletonData& Data();
  /// The run's one reference to the animation of that name.
  Ref<AnimationReferenceAsset> AnimationReference(const std::string& animationName);

 private:
  std::optional<SkeletonData> data_;
  std::map<std::string, Ref<AnimationReferenceAsset>> references_;
};

/// Names one animation of one skeleton.
class AnimationReferenceAsset : public Asset {
 public:
  Ref<SkeletonDataAsset> skeletonDataAsset;
  std::string animationName;

  /// Null when the skeleton has no such animation.
  const Animation* Find();
  /// Throws an `AssetError` when the skeleton has no such animation.
  const Animation& Get();

 private:
  const Animation* animation_ = nullptr;
};

}  // namespace Engine
