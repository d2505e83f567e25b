#pragma once

#include <string>
#include <vector>

#include "Content/Vocabulary/Theme.h"
#include "Engine/Timeline/TimelinePlayer.h"
#include "Game/Animation/LipSync.h"
#include "Game/Animation/LookAtTargetController.h"
#include "Game/Animation/MovementController.h"
#include "Game/Timeline/SkeletonTracks.h"

namespace Content {

/// The tracks of the koala's animation state; a higher one wins in what it keys.
namespace KoalaTrack {
inline constexpr int Idle = 0;
inline constexpr int Mood = 3;
inline constexpr int Walk = 5;
inline constexpr int Acting = 10;
inline constexpr int Speech = 15;
inline constexpr int Blink = 20;
}  // namespace KoalaTrack

/// The moment of the hit in the animation "swing".
inline constexpr float HammerLands = 0.72F;

Ref<SkeletonDataAsset> KoalaData();
Ref<AnimationReferenceAsset> KoalaAnimation(const std::string& name);
/// What it can babble, each with its sound and the movements of the mouth.
const std::vector<Ref<LipSyncAnimationReferenceAsset>>& KoalaLines();

/// The hero, 320 tall with its feet on its object's position. It wears what the child has chosen, breathes
/// and blinks, and timelines can animate it. `mood` is an animation to loop, such as "wave".
Ref<SkeletonAnimation> Koala(SceneObject& parent, const std::string& mood = {});

/// Has the koala play one animation through, in a timeline.
void Act(TimelinePlayer& timeline, SkeletonAnimation& koala, const std::string& animation, float start = 0);

/// Lets a `LookAtTargetTrack` turn its eyes.
Ref<LookAtTargetController> AddGaze(SkeletonAnimation& koala);

/// Gives a movement controller on the koala's object its two directions, and the koala its footsteps.
void TeachToWalk(SkeletonAnimation& koala, MovementController& controller);
void AddFootsteps(SkeletonAnimation& koala);
/// The gait in which no foot slides at `speed`, which must be above 200 pixels a second. A controller that
/// measures in spline lengths gives that length as `unit`.
CycleConfiguration Gait(float speed, float unit = 1);

}  // namespace Content
