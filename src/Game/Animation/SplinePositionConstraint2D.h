#pragma once

#include "Engine/Motion/Spline.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// Holds an object at one place on a spline.
class SplinePositionConstraint2D final : public Component {
 public:
  Ref<Spline> spline;
  /// Unless set, the component's own object.
  Ref<SceneObject> target;
  bool faceDirection = false;
  float percentage = -1;

  /// The percentage in use: from 0 to 1 on an open spline.
  float Percentage() const { return spline->closed ? percentage : Clamp01(percentage); }

 private:
  // A scene is drawn once before its first update.
  void Start() override {
    if (!target) target = Owner();
    Update();
  }

  void Update() override { spline->Place(target, Percentage(), faceDirection); }
};

}  // namespace Corvel::Infrastructure
