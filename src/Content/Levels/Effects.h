#pragma once

#include <string>

#include "Content/Vocabulary/Theme.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/Scene/Template.h"
#include "Engine/Timeline/TimelinePlayer.h"

// The particles of the levels, each of which goes off when its object becomes active, and things in flight.

namespace Content {

/// What flies from the hammer of that name when it lands.
Template<> HammerSparks(const std::string& hammer);
/// Pieces of an obstacle in a cloud of dust.
Ref<SceneObject> Debris(SceneObject& parent, Picture piece);
/// Stars that chime on `speaker` as they burst out.
Ref<SceneObject> StarBurst(SceneObject& parent, Ref<AudioSource> speaker);
/// A fountain that fills the view.
Ref<SceneObject> Confetti(SceneObject& parent);
/// Turning rays, to set off a prize.
void Radiance(SceneObject& parent, float size);

/// The height of a throw, from 0 up to 1 and back, after a share of its time.
constexpr float Arc(float share) {
  return 4 * share * (1 - share);
}

/// Flies from where it is now to wherever `goal` then is, bending out by `swerve` on the way.
void FlyTo(TimelinePlayer& timeline, SceneObject& thing, SceneObject& goal, Vec2 swerve, float start,
           float seconds);
void Hops(TimelinePlayer& timeline, SceneObject& hopper, Vec2 from, Vec2 to, float start, float seconds);

/// A camera's flash, over all that `screen` holds so far.
void Flash(TimelinePlayer& timeline, SceneObject& screen, float time);

}  // namespace Content
