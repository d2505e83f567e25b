/*
 * Blends a bone override in and out while its control object slides around a rest position.
 * `Update` changes the weight, whereas the position follows in the callback for the applied pose;
 * without a target the weight falls to 0 and the control heads back to rest.
 */
#include "Game/Animation/LookAtTargetController.h"

#include "Engine/Async/FrameLoop.h"

namespace Corvel::Infrastructure {
namespace {

Vec2 NoLongerThan(float limit, Vec2 vector) {
  const float length = glm::length(vector);
  return length > limit ? vector * (limit / length) : vector;
}

}  // namespace

void LookAtTargetController::SetLookAtTarget(const Ref<SceneObject>& target) {
  // Setting the same target again leaves a blend in progress alone.
  if (std::exchange(currentLookAtTarget_, target) != target) currentTransitionTime_ = 0;
}

void LookAtTargetController::OnEnable() {
  if (!skeletonAnimation) return;
  control->weight = 0;
  posing_ = skeletonAnimation->localPoseApplied.Subscribe([this] { MoveControl(); });
  currentLookAtTarget_ = lookAtTarget;
  currentTransitionTime_ = 0;
}

void LookAtTargetController::Update() {
  const float goal = currentLookAtTarget_ ? 1 : 0;
  if (!control || control->weight == goal) return;
  currentTransitionTime_ += Frames().deltaTime;
  // Each mix starts from the last weight: with steps of 0.1 s and a duration of 0.3, it goes from
  // 0 to 0.33, 0.78 and 1.
  const float share = mixDuration > 0 ? Clamp01(currentTransitionTime_ / mixDuration) : 0;
  control->weight = glm::mix(control->weight, goal, share);
}

void LookAtTargetController::MoveControl() {
  // A skeleton may be posed more than once in a frame.
  if (std::exchange(frameMoved_, Frames().frame) == Frames().frame) return;
  const Vec2 now = control->Owner().WorldPosition();
  control->Owner().SetWorldPosition(now + NoLongerThan(speed * Frames().deltaTime, Goal() - now));
}

Vec2 LookAtTargetController::Goal() const {
  const Vec2 rest = controlReference->WorldPosition();
  if (!currentLookAtTarget_) return rest;
  // With a radius of 0.5, a target 0.4 away moves the goal 0.2 from rest, and one at distance 1 or
  // beyond moves it the full 0.5.
  return rest + NoLongerThan(1, currentLookAtTarget_->WorldPosition() - rest) * radius;
}

}  // namespace Corvel::Infrastructure
