/*
 * Copies a bone's transform to an object in the late update, and again whenever the renderer
 * completes a pose. `Initialize` looks up the bone and subscribes. `Follow` then works in local
 * space if this component's object is a direct child of the renderer's, and goes through world
 * space otherwise.
 */
#include "Game/Animation/SkeletonBoneFollower.h"

#include <cmath>

#include "Engine/Core/Log.h"

namespace Corvel::Infrastructure {

void SkeletonBoneFollower::Initialize() {
  bone_.reset();
  valid_ = skeletonRenderer && skeletonRenderer->skeletonDataAsset;
  if (!valid_) return;
  bone_ = skeletonRenderer->GetSkeleton().Data().FindBone(boneName);
  // A timeline's character is posed in the late phase too, perhaps after this component's turn.
  posing_ = skeletonRenderer->poseCompleted.Subscribe([this] {
    if (bone_ && IsRunning()) Follow();
  });
}

bool SkeletonBoneFollower::SetBone(const std::string& name) {
  bone_ = skeletonRenderer->GetSkeleton().Data().FindBone(name);
  if (bone_) {
    boneName = name;
  } else {
    Log::Error("Bone not found: {}", name);
  }
  return bone_.has_value();
}

void SkeletonBoneFollower::Awake() {
  if (initializeOnAwake) Initialize();
}

void SkeletonBoneFollower::LateUpdate() {
  if (!IsValid()) return Initialize();
  if (bone_ || (!boneName.empty() && SetBone(boneName))) Follow();
}

void SkeletonBoneFollower::Follow() const {
  SceneObject& follower = target ? *target : Owner();
  const Skeleton& skeleton = skeletonRenderer->GetSkeleton();
  const Affine& bone = skeleton.WorldTransform(*bone_);
  const Vec2 boneScale = skeleton.bones[*bone_].scale;
  // The x axis of a bone with a negative x scale points backwards. Since that scale is copied to
  // the follower as well, the mirroring would count twice without the half turn.
  const float halfTurn = followLocalScale && boneScale.x < 0 ? 180 : 0;

  if (Owner().Parent() == Ref(skeletonRenderer->Owner())) {
    follower.position = bone.origin;
    if (followBoneRotation) follower.rotation = AngleOf(bone.xAxis) + halfTurn;
  } else {
    PlaceFromAfar(follower, bone, halfTurn);
  }

  if (followLocalScale) follower.scale = boneScale;
  if (followSkeletonFlip) {
    // The follower's own scale still carries the flip of the frame before.
    const float upright = followLocalScale ? boneScale.y : std::abs(follower.scale.y);
    // A skeleton scale of (-1, 1) turns y over; (-1, -1) has a positive product and leaves it
    // upright.
    follower.scale.y = skeleton.scale.x * skeleton.scale.y < 0 ? -upright : upright;
  }
}

void SkeletonBoneFollower::PlaceFromAfar(SceneObject& follower, const Affine& bone, float halfTurn) const {
  const Affine inWorld = skeletonRenderer->Owner().WorldTransform() * bone;
  if (!followBoneRotation) return follower.SetWorldPosition(inWorld.origin);

  const float turn = rotationOffset + halfTurn;
  const Affine frame = Affine::From(inWorld.origin, AngleOf(inWorld.xAxis) + turn);
  // The offset is laid out in the turned frame, so it swings with the bone and is mirrored with
  // the skeleton's scale.
  follower.SetWorldPosition(frame.Point(offset * skeletonRenderer->GetSkeleton().scale));
  // Rotation is relative to the parent, so the bone's axis is brought into the parent's space
  // first. The follower needs a parent here.
  follower.rotation = AngleOf(follower.Parent()->WorldTransform().Inverse().Direction(inWorld.xAxis)) + turn;
}

}  // namespace Corvel::Infrastructure
