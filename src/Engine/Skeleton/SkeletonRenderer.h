#pragma once

#include "Engine/Drawing/Visual.h"
#include "Engine/Skeleton/AnimationState.h"
#include "Engine/Skeleton/SkeletonDataAsset.h"

namespace Engine {

/// Animates and draws a character, with the skeleton's origin on its object.
class SkeletonRenderer : public Graphic {
 public:
  Ref<SkeletonDataAsset> skeletonDataAsset;
  /// Empty for the default skin alone.
  std::string initialSkinName;
  float timeScale = 1;
  /// Off, it neither advances nor poses by itself.
  bool autoUpdate = true;

  // The phases of a pose, in their order.

  /// The animations have set the bones' local poses.
  Event<> localPoseApplied;
  /// The moment to overwrite local poses, before the world transforms follow from them.
  Event<> overridingBones;
  Event<> poseCompleted;

  /// Both are made on first use, once the fields above are set.
  Skeleton& GetSkeleton() { return Initialize().skeleton; }
  AnimationState& State() { return Initialize().state; }

  /// Shows in the same frame.
  void SetSkin(SharedSkin skin) { GetSkeleton().skin = std::move(skin); }
  /// Advances by `seconds` times `timeScale`, and poses.
  void Advance(float seconds);
  /// Applies the state to the skeleton and runs the three phases.
  void Pose();
  /// Empties every track and returns to the set-up pose.
  void ClearState();

  void Draw(const Appearance& appearance, DrawList& list) final;

 private:
  struct Character {
    explicit Character(const SkeletonData& data) : skeleton(data), state(data) {}

    Skeleton skeleton;
    AnimationState state;
  };

  Character& Initialize();
  void Update() final;

  std::optional<Character> character_;
  /// Whether the pose reflects every animation that has been started.
  bool posed_ = false;
};

/// A character in the scene.
class SkeletonAnimation final : public SkeletonRenderer {};

/// A character in the interface.
class SkeletonGraphic final : public SkeletonRenderer {};

}  // namespace Engine
