#include "Game/Timeline/TransformTweenTracks.h"

namespace Corvel::Infrastructure {
namespace {

/// In a plane a quaternion is the unit vector of half the angle.
Vec2 QuaternionOf(float degrees) {
  return Affine::From({}, degrees / 2).xAxis;
}

float DegreesOf(Vec2 quaternion) {
  return 2 * AngleOf(quaternion);
}

/// The same rotation, on the side of `other`, so that a blend of the two takes the shorter way round.
Vec2 Facing(Vec2 other, Vec2 quaternion) {
  return glm::dot(other, quaternion) < 0 ? -quaternion : quaternion;
}

Vec2 QuaternionAt(const RotationTransformTweenSettings& settings, float progress) {
  const Vec2 from = QuaternionOf(settings.from);
  const float eased = Clamp01(settings.tween.EvaluateCurrentCurve(progress));
  return glm::normalize(Lerp(from, Facing(from, QuaternionOf(settings.to)), eased));
}

/// -1 where an object's own rotation is seen the other way round, because its parent is mirrored.
float SenseOfRotation(const SceneObject& object) {
  const auto parent = object.Parent();
  return parent && parent->WorldTransform().Determinant() < 0 ? -1 : 1;
}

float SeenRotation(const Ref<SceneObject>& object) {
  return object ? SeenRotation(object->Parent()) + SenseOfRotation(object) * object->rotation : 0;
}

}  // namespace

void PlaceOnSpline(SceneObject& target, const SplineTweenSettings& settings, float eased) {
  if (!settings.spline) return;
  settings.spline->Place(target, Lerp(settings.from, settings.to, eased), settings.faceDirection);
}

void RotationTransformTweenMixer::Mix(SceneObject& target) {
  const Vec2 present = QuaternionOf(SeenRotation(target));
  Vec2 sum{};
  float weights = 0;
  float previousEnd = 0;
  for (const Input& input : inputs) {
    if (input.weight < 1) continue;
    // A slow frame also brings in a clip that ended before this one began, which is no overlap.
    if (input.timing.start >= std::exchange(previousEnd, input.timing.End()) - Playhead::Tolerance) {
      sum = {};
      weights = 0;
    }
    sum += Facing(sum, QuaternionAt(input.settings, input.progress));
    weights += 1;
    const float angle = DegreesOf(sum + (1 - weights) * present);
    target.rotation = SenseOfRotation(target) * (angle - SeenRotation(target.Parent()));
    if (!input.settings.childrenHorizonAlignment) continue;
    const float level = input.settings.isInRevertedXAxis ? DegreesOf(sum) : -DegreesOf(sum);
    target.ForEachChild([level](SceneObject& child) { child.rotation = level; });
  }
}

}  // namespace Corvel::Infrastructure
