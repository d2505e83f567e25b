#include "Game/Timeline/TransformTweenTracks.h"

#include <cmath>

namespace Corvel::Infrastructure {
namespace {

/// Blends the two rotations as quaternions, which in a plane are the unit vectors of the half angles.
float BlendAngles(float from, float to, float amount) {
  const Vec2 halfTurn = Affine::From({}, std::remainder(to - from, 360.F) / 2).xAxis;
  return from + 2 * AngleOf(Lerp(Vec2(1, 0), halfTurn, amount));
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

void Turn(SceneObject& target, const RotationTransformTweenSettings& settings, float eased) {
  const float angle = BlendAngles(settings.from, settings.to, Clamp01(eased));
  target.rotation = SenseOfRotation(target) * (angle - SeenRotation(target.Parent()));
  if (!settings.childrenHorizonAlignment) return;
  target.ForEachChild(
      [&](SceneObject& child) { child.rotation = settings.isInRevertedXAxis ? angle : -angle; });
}

}  // namespace Corvel::Infrastructure
