#pragma once

#include "Engine/Motion/Curve.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

enum class TweenType { Linear, Deceleration, Harmonic, Custom };

/// How a tween clip is eased. Every clip's settings have one as `tween`, to be given a type or a curve:
/// `{.to = 5, .tween = TweenType::Harmonic}`.
struct TweenSettings {
  TweenSettings(TweenType type = TweenType::Linear) : tweenType(type) {}
  TweenSettings(Curve curve) : tweenType(TweenType::Custom), customCurve(std::move(curve)) {}

  TweenType tweenType;
  /// Must lead from (0, 0) to (1, 1); otherwise an error is logged and the tween stays at its start.
  Curve customCurve = Curve::Linear();

  float EvaluateCurrentCurve(float time) const;
};

}  // namespace Corvel::Infrastructure
