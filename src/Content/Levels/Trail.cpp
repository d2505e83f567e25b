/*
 * Lays out the world of a level and supplies the timeline steps and camera moves that its stages
 * use. `LayTrail` builds scenery, road, cast, camera and speakers, and gathers them in a `Trail`
 * that the other functions take. Stops, road knots and scenery length all follow from the same
 * spacing, so they have to change together. The camera never follows the koala directly: it chases
 * a view point, which stages either tie to the koala or set down at a stop.
 */
#include "Content/Levels/Trail.h"

#include <array>
#include <cmath>

#include "Content/Assets/Wardrobe.h"
#include "Content/Levels/Effects.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/World/Koala.h"
#include "Content/World/Monster.h"
#include "Content/World/Scenery.h"
#include "Engine/Drawing/Camera.h"
#include "Engine/Motion/VirtualCamera.h"
#include "Engine/Timeline/KeyFrameTracks.h"
#include "Game/Animation/HammerEffects.h"
#include "Game/Animation/ObjectFollower.h"
#include "Game/Animation/Positions.h"
#include "Game/Animation/SkeletonBoneFollower.h"
#include "Game/Timeline/CharacterPositionTracks.h"
#include "Game/Timeline/LookAtTargetTrack.h"
#include "Game/Timeline/SkeletonTracks.h"

namespace Content {
namespace {

constexpr float WalkingSpeed = 310;
/// Near enough for the next obstacle to lie wholly behind the task panel or a board.
constexpr float StopSpacing = 660;

/// Where the koala waits to walk in.
Vec2 Offstage() {
  return OutOfSight({-800, TrailHeight}, SceneryZoom);
}

/// The road has a knot offstage, one at every stop, and two bends between stops.
Ref<Spline> Road(SceneObject& world, int goal, int variation) {
  // Consecutive bends take consecutive entries and wrap around, and `variation` picks the first.
  // With variation 0, stop 1 gets 14 and -10, stop 2 gets -14 and 8, and stop 3 gets 12 and again
  // 14.
  constexpr std::array Bends{14.F, -10.F, -14.F, 8.F, 12.F};
  auto road = world.AddChild("Road")->Add<Spline>();
  road->knots = {Offstage(), Trail::Stop(0)};
  auto bend = static_cast<std::size_t>(variation);
  for (int stop = 1; stop <= goal; ++stop) {
    // The larger distance comes first, because knots must run from left to right: 440 before the
    // stop, then 220.
    for (const float back : {2 * StopSpacing / 3, StopSpacing / 3}) {
      road->knots.push_back(Trail::Stop(stop) + Vec2(-back, Bends.at(bend++ % Bends.size())));
    }
    road->knots.push_back(Trail::Stop(stop));
  }
  return road;
}

// Knot 0 is offstage and knot 1 is stop 0, then each stop adds three, so stop 2 is knot 7. This
// must match how `Road` adds its knots. A negative stop means the start of the road, which lets
// `WalkTo` bring the koala in to stop 0.
float PercentageAt(const Spline& road, int stop) {
  return stop < 0 ? 0 : road.PercentageOfKnot(1 + 3 * static_cast<std::size_t>(stop));
}

void ArmWithEffects(SkeletonAnimation& koala) {
  auto hammer = koala.Owner().AddChild("Hammer")->Add<SkeletonBoneFollower>();
  hammer->skeletonRenderer = koala;
  hammer->boneName = "hammer-head";
  // The sparks' object takes the place of the hammer's head but does not turn with it as it
  // swings.
  hammer->followBoneRotation = false;

  auto effects = hammer->Owner().Add<HammerEffects>();
  effects->category = Wardrobe()->hammersCategory;
  effects->skeletonAnimation = koala;
  effects->startEffectEventName = "effect_start";
  effects->stopEffectEventName = "effect_stop";
  // Pairs each hammer of the category with its own sparks, found by the item's name.
  for (const auto& item : effects->category->items) {
    effects->effects.push_back({item, HammerSparks(item->Name())});
  }
}

Ref<PositionConstraint> FollowingCamera(SceneObject& world, SceneObject& koala) {
  auto viewPoint = world.AddChild("ViewPoint")->Add<PositionConstraint>();
  viewPoint->Owner().Add<ViewPointMarker>();
  viewPoint->source = koala;
  // The camera trails behind its view point, so this lies further ahead than where it will come to rest.
  viewPoint->offset = {ViewAhead::Close + 80, 0};
  // Off at first, or the view would go to the koala waiting offstage. A stage prepared with
  // `FollowKoala` puts it to use.
  viewPoint->SetEnabled(false);

  auto camera = SceneryCamera(world);
  auto follower = camera->Add<ObjectFollower>();
  follower->follower = camera;
  follower->targetToFollow = viewPoint->Owner();
  follower->smoothTime = 0.28F;
  follower->maxSpeed = 3000;
  return viewPoint;
}

}  // namespace

// Stop 0 is at -425, stop 1 at 235 and stop 2 at 895. With the view `Wide` ahead, its middle is
// thus at 0, 660 and 1320.
Vec2 Trail::Stop(int stop) {
  return {StopSpacing * static_cast<float>(stop) - ViewAhead::Wide, TrailHeight};
}

// The order of creation matters twice. Monster, props, koala and foreground are added from back to
// front, and the road must exist before the koala's gait is fitted to its length. With 3 obstacles
// the goal is stop 4, and the scenery is 4 * 660 = 2640 long.
Trail LayTrail(SceneObject& root, const Place& place, int obstacles, int variation) {
  Trail trail{.place = place, .goal = obstacles + 1};
  auto world = root.AddChild("World");
  Scenery(world, place, {.variation = variation, .length = Trail::Stop(trail.goal).x + ViewAhead::Wide});
  trail.road = Road(world, trail.goal, variation);
  trail.monster = Scaled(Monster(world, place), 0.85F);
  trail.props = world->AddChild("Props");
  trail.koala = At(Koala(world), Offstage());
  trail.foreground = world->AddChild("Foreground");

  trail.gaze = AddGaze(trail.koala);
  trail.legs = trail.koala->Owner().Add<SplineWithCycleMovementController>();
  trail.legs->movementAnimation = KoalaAnimation("walk");
  trail.legs->cycleConfiguration = Gait(WalkingSpeed, trail.road->Length());
  TeachToWalk(trail.koala, trail.legs);
  ArmWithEffects(trail.koala);

  trail.viewPoint = FollowingCamera(world, trail.koala);
  trail.actionSounds = Speaker(world, Bus::Actions);
  trail.emotionSounds = Speaker(world, Bus::Emotions);
  return trail;
}

// Turns a share of the road into time at a constant speed: a stretch of 620 takes 2 s. The clip
// starts at 0, so the walk opens its timeline, and the answer is the moment from which to time
// what follows.
float WalkTo(TimelinePlayer& timeline, const Trail& trail, int stop) {
  const float from = PercentageAt(trail.road, stop - 1);
  const float to = PercentageAt(trail.road, stop);
  const float seconds = (to - from) * trail.road->Length() / WalkingSpeed;
  timeline.Add<CharacterPathPositionTrack>(trail.legs).Clip(0, seconds, {trail.road, from, to});
  return seconds;
}

void LookAt(TimelinePlayer& timeline, const Trail& trail, SceneObject& thing, float start, float seconds) {
  timeline.Add<LookAtTargetTrack>(trail.gaze).Clip(start, seconds, {thing});
}

void MonsterCheers(TimelinePlayer& timeline, const Trail& trail, float start, float seconds) {
  timeline.Add<SkeletonAnimationTrack>(trail.monster).Clip(start, seconds, {MonsterAnimation("cheer"), true});
}

void FollowKoala(SceneObject& stage, const Trail& trail) {
  stage.Add<ActivatePositionConstraint>()->constraint = trail.viewPoint;
}

// The stage's own object carries the position that is handed to the view point: stop 1 with
// `Close` gives 235 + 140 = 375. Children placed in the stage are afterwards relative to the
// middle of the view.
void ViewStop(SceneObject& stage, const Trail& trail, int stop, float ahead) {
  stage.position = {Trail::Stop(stop).x + ahead, 0};
  stage.Add<SetPosition>()->target = trail.viewPoint->Owner();
}

}  // namespace Content
