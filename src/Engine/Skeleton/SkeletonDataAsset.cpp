/*
 * Loads a skeleton's data on first use and hands out assets by name, making each when it is first
 * asked for. An `AnimationReferenceAsset` finds its animation through its skeleton asset's `Data`,
 * which can trigger that load.
 */
#include "Engine/Skeleton/SkeletonDataAsset.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Device.h"
#include "Engine/Skeleton/SkeletonReader.h"

namespace Engine {

Ref<SkeletonDataAsset> SkeletonDataAsset::Named(const std::string& name) {
  auto& asset = Lazy([] { return std::map<std::string, Ref<SkeletonDataAsset>>(); })[name];
  if (!asset) asset = Create<SkeletonDataAsset>(name);
  return asset;
}

const SkeletonData& SkeletonDataAsset::Data() {
  if (!data_) {
    const std::string file = "skeletons/" + Name() + ".json";
    SkeletonData data = ReadSkeleton(file, Service<Assets>().ReadJson(file));
    for (const auto& modifier : modifiers) modifier->Apply(data);
    // Stored only after every modifier has run: if reading or a modifier throws, `data_` stays
    // empty and the next call starts again.
    data_ = std::move(data);
  }
  return *data_;
}

Ref<AnimationReferenceAsset> SkeletonDataAsset::AnimationReference(const std::string& animationName) {
  auto& reference = references_[animationName];
  if (!reference) {
    reference = Create<AnimationReferenceAsset>(animationName);
    reference->skeletonDataAsset = *this;
    reference->animationName = animationName;
  }
  return reference;
}

const Animation* AnimationReferenceAsset::Find() {
  // Only a hit is remembered; a missing animation is looked up again on the next call.
  if (!animation_ && skeletonDataAsset) animation_ = skeletonDataAsset->Data().FindAnimation(animationName);
  return animation_;
}

const Animation& AnimationReferenceAsset::Get() {
  if (!Find()) throw AssetError(skeletonDataAsset->Name(), "it has no animation '" + animationName + "'");
  return *animation_;
}

}  // namespace Engine
