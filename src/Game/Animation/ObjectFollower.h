#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// Lets one object trail another smoothly. A frame after its start the follower jumps into place.
class ObjectFollower final : public Component {
 public:
  Ref<SceneObject> follower;
  Ref<SceneObject> targetToFollow;
  float smoothTime = 1;
  /// Design pixels a second.
  float maxSpeed = 1;
  bool followX = true;
  bool followY = false;
  /// Suspends the following.
  bool editMode = false;
  Vec2 offset{};

 private:
  void Start() override { Spawn(JumpIntoPlace()); }
  void LateUpdate() override;

  Task<> JumpIntoPlace();
  Vec2 Goal() const;

  Vec2 velocity_{};
};

}  // namespace Corvel::Infrastructure
