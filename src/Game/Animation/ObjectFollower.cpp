/*
 * Eases the follower towards its goal in each late update, keeping the damping velocity between
 * frames.
 */
#include "Game/Animation/ObjectFollower.h"

#include "Engine/Async/Waits.h"
#include "Engine/Motion/SmoothDamp.h"

namespace Corvel::Infrastructure {

void ObjectFollower::LateUpdate() {
  if (editMode) return;
  follower->SetWorldPosition(
      SmoothDamp(follower->WorldPosition(), Goal(), velocity_, smoothTime, maxSpeed, Frames().deltaTime));
}

Task<> ObjectFollower::JumpIntoPlace() {
  co_await NextFrame();
  follower->SetWorldPosition(Goal());
  // Speed gathered before the jump would carry the follower past its goal.
  velocity_ = {};
}

Vec2 ObjectFollower::Goal() const {
  const Vec2 here = follower->WorldPosition();
  const Vec2 there = targetToFollow->WorldPosition() + offset;
  // An axis that is not followed keeps the follower's own coordinate.
  return {followX ? there.x : here.x, followY ? there.y : here.y};
}

}  // namespace Corvel::Infrastructure
