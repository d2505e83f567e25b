#pragma once

#include "Engine/Motion/Spline.h"
#include "Game/Timeline/TweenMixers.h"

// Tracks that move, scale and turn an object, and leave it as it is when playback ends.

namespace Corvel::Infrastructure {

struct SplineTweenSettings {
  Ref<Spline> spline;
  float from = 0;
  float to = 1;
  bool faceDirection = false;
  TweenSettings tween;
};

void PlaceOnSpline(SceneObject& target, const SplineTweenSettings& settings, float eased);

using SplineTweenClip = TimelineClip<SplineTweenSettings>;
using SplineTweenMixer = FullWeightTweenMixer<SceneObject, SplineTweenSettings, PlaceOnSpline>;
using SplineTweenTrack = ClipTrack<SplineTweenMixer>;

struct ScaleTransformTweenSettings {
  Vec2 from{1, 1};
  Vec2 to{1, 1};
  TweenSettings tween;
};

using ScaleTransformTweenClip = TimelineClip<ScaleTransformTweenSettings>;
using ScaleTransformTweenMixer =
    ValueTweenMixer<SceneObject, ScaleTransformTweenSettings, &SceneObject::scale>;
using ScaleTransformTweenTrack = ClipTrack<ScaleTransformTweenMixer>;

struct RotationTransformTweenSettings {
  /// Degrees as they are seen in the world. The turn takes the shorter way round.
  float from = 0;
  float to = 0;
  /// Turns the direct children back, so that they stay level.
  bool childrenHorizonAlignment = true;
  /// Keeps them level when the target is mirrored, by itself or by an ancestor.
  bool isInRevertedXAxis = false;
  TweenSettings tween;
};

/// Clips that overlap add up as quaternions, less the present rotation for each one after the first.
class RotationTransformTweenMixer final
    : public TimelineClipMixer<SceneObject, RotationTransformTweenSettings> {
  void Mix(SceneObject& target) override;
};

using RotationTransformTweenClip = TimelineClip<RotationTransformTweenSettings>;
using RotationTransformTweenTrack = ClipTrack<RotationTransformTweenMixer>;

}  // namespace Corvel::Infrastructure
