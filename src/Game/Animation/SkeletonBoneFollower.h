#pragma once

#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Game/Infrastructure/States/State.h"

namespace Corvel::Infrastructure {

/// Pins an object to a bone.
class SkeletonBoneFollower final : public Component, public IStateEnterHandler, public IStateExitHandler {
 public:
  /// Its own object unless set.
  Ref<SceneObject> target;
  Ref<SkeletonRenderer> skeletonRenderer;
  std::string boneName;
  bool followBoneRotation = true;
  bool followSkeletonFlip = true;
  bool followLocalScale = false;
  bool initializeOnAwake = true;
  /// These two apply only with `followBoneRotation`, and not directly under the renderer's object.
  Vec2 offset{};
  float rotationOffset = 0;

  bool IsValid() const { return valid_ && skeletonRenderer; }
  void Initialize();
  /// Logs an error and answers false for an unknown name.
  bool SetBone(const std::string& name);

  void OnEnterState() override { Initialize(); }
  void OnExitState() override { posing_.Clear(); }

 private:
  void Awake() override;
  void LateUpdate() override;

  void Follow() const;
  void PlaceFromAfar(SceneObject& follower, const Affine& bone, float halfTurn) const;

  std::optional<int> bone_;
  bool valid_ = false;
  Subscription posing_;
};

}  // namespace Corvel::Infrastructure
