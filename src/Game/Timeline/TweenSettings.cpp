/*
 * Turns a clip's progress into an eased value, using a shared curve for each built-in type and the
 * settings' own curve for the custom one.
 */
#include "Game/Timeline/TweenSettings.h"

#include <cmath>
#include <numbers>

#include "Engine/Core/Log.h"

namespace Corvel::Infrastructure {
namespace {

constexpr float RightAngleInRads = std::numbers::pi_v<float> / 2;

const Curve LinearCurve = Curve::Linear();
const Curve DecelerationCurve{{{0, 0, -RightAngleInRads, RightAngleInRads}, {1, 1}}};
const Curve HarmonicCurve{{{0, 0}, {1, 1}}};

bool IsNormalized(const Curve& curve) {
  const auto isAt = [](const Curve::Key& key, float corner) {
    return std::abs(key.time - corner) < 1e-6F && std::abs(key.value - corner) < 1e-6F;
  };
  // The empty check must come first, as front and back need a key. Keys in between are not
  // checked, so a custom curve may overshoot.
  return !curve.keys.empty() && isAt(curve.keys.front(), 0) && isAt(curve.keys.back(), 1);
}

}  // namespace

float TweenSettings::EvaluateCurrentCurve(float time) const {
  switch (tweenType) {
    case TweenType::Linear:
      return LinearCurve.Evaluate(time);
    case TweenType::Deceleration:
      return DecelerationCurve.Evaluate(time);
    case TweenType::Harmonic:
      return HarmonicCurve.Evaluate(time);
    case TweenType::Custom:
      break;
  }
  if (IsNormalized(customCurve)) return customCurve.Evaluate(time);
  // The check runs on every evaluation, so a bad curve logs this each time its clip is mixed.
  Log::Error("Custom Curve is not normalized.  Curve must start at 0,0 and end at 1,1.");
  return 0;
}

}  // namespace Corvel::Infrastructure
