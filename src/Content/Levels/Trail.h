#pragma once

#include <string>
#include <vector>

#include "Content/Vocabulary/Sounds.h"
#include "Content/World/Place.h"
#include "Engine/Motion/PositionConstraint.h"
#include "Engine/Timeline/TimelinePlayer.h"
#include "Game/Animation/LookAtTargetController.h"
#include "Game/Animation/SplineMovementController.h"

namespace Content {

/// Where the middle of the view lies, measured from the koala.
namespace ViewAhead {
/// The koala and what it has found are in the middle.
inline constexpr float Close = 140;
/// The right half is free for a panel.
inline constexpr float Wide = 425;
}  // namespace ViewAhead

/// The set and the cast of a level. The koala walks from stop to stop: the start is stop 0, an obstacle
/// stands before each of the following ones, and the last is the goal.
struct Trail {
  /// From the koala to the middle of whatever it has stopped for.
  static constexpr float Reach = 240;

  Place place;
  int goal = 0;

  Ref<SkeletonAnimation> koala;
  Ref<LookAtTargetController> gaze;
  Ref<SplineWithCycleMovementController> legs;
  Ref<Spline> road;
  Ref<SkeletonAnimation> monster;

  /// Things between the monster and the koala, and things in front of both.
  Ref<SceneObject> props;
  Ref<SceneObject> foreground;

  /// What the camera follows.
  Ref<PositionConstraint> viewPoint;
  /// They outlast the stages, so that no sound is cut off.
  Ref<AudioSource> actionSounds;
  Ref<AudioSource> emotionSounds;

  /// Where the koala's feet are at a stop, and the foot of what stands before it.
  static Vec2 Stop(int stop);
  static Vec2 Ahead(int stop) { return Stop(stop) + Vec2(Reach, 0); }
};

/// At first the koala is out of sight on the left, and the view is `Wide` of the start.
Trail LayTrail(SceneObject& root, const Place& place, int obstacles, int variation);

// Steps of a timeline

/// The koala walks from the stop before. Answers the time of its arrival.
float WalkTo(TimelinePlayer& timeline, const Trail& trail, int stop);
void LookAt(TimelinePlayer& timeline, const Trail& trail, SceneObject& thing, float start, float seconds);
void MonsterCheers(TimelinePlayer& timeline, const Trail& trail, float start, float seconds);

// What the camera does during a stage

void FollowKoala(SceneObject& stage, const Trail& trail);
/// Moves the stage's object to the middle of the view too.
void ViewStop(SceneObject& stage, const Trail& trail, int stop, float ahead);

}  // namespace Content
