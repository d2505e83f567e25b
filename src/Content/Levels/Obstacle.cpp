/*
 * Puts obstacles on the trail and scripts what happens at each: the koala walks up, ponders while
 * problems are asked and swings the hammer. BlockTrail returns an Obstacle that ties these stages
 * together: they look at its body, break it and end the monster's hiding. The stages are built
 * before they play, so what belongs to the blow is made invisible at first and brought in by a
 * timeline.
 */
#include "Content/Levels/Obstacle.h"

#include <fmt/core.h>

#include "Content/Assets/Variables.h"
#include "Content/Levels/Effects.h"
#include "Content/Levels/Stages.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/World/Koala.h"
#include "Content/World/Monster.h"
#include "Engine/Timeline/ActivationTrack.h"
#include "Engine/Timeline/KeyFrameTracks.h"
#include "Game/Animation/SetSkeletonAnimation.h"
#include "Game/Animation/ShakeCamera.h"
#include "Game/Levels/AnswerReactions.h"
#include "Game/Levels/HideOnStart.h"
#include "Game/Timeline/SkeletonTracks.h"
#include "Game/Timeline/ValueTweenTracks.h"

namespace Content {
namespace {

/// Only now and then, since a koala that frowned all the time would be poor company.
void ThinkAlong(SceneObject& stage, SkeletonAnimation& koala) {
  constexpr float AtEase = 3.5F;
  const auto think = KoalaAnimation("think");
  auto& track = Loop(stage)->Add<SkeletonAnimationTrack>(koala);
  track.trackIndex = KoalaTrack::Mood;
  // The first clip names no animation, so the koala is at ease for 3.5 s of each round and then
  // thinks for as long as that animation lasts. One of 2 s would make a round of 5.5 s.
  track.Clip(0, AtEase, {.mixDuration = 0.25F}).Clip(AtEase, think->Get().duration, {think});
}

// Returns the timeline, so that AnswerReactions can be given one for each kind of answer.
Ref<TimelinePlayer> Reaction(SceneObject& stage, const Trail& trail, const std::string& animation) {
  auto timeline = Timeline(stage);
  Act(timeline, trail.koala, animation);
  return timeline;
}

/// What is left lying on the trail once the dust has settled.
void Rubble(TimelinePlayer& timeline, const Trail& trail, Vec2 spot, Picture piece, float time) {
  for (const Vec2 offset : {Vec2(-58, 22), Vec2(12, 36), Vec2(66, 14)}) {
    auto lump = At(Prop(trail.props, piece), spot + offset);
    // The lumps are made together with the level but must stay unseen until the blow. The tween
    // then takes them from transparent to opaque in 0.2 s, and holding it leaves them there.
    lump->Owner().Add<HideOnStart>();
    timeline.Add<SpriteRendererColorTweenTrack>(lump)
        .Clip(time, 0.2F, {Palette::White.WithAlpha(0), Palette::White})
        .Hold();
  }
}

}  // namespace

// The arrival, the approach and the hops after a candy all take the place from here, so the
// monster does not jump between stages.
Vec2 HidingPlace(int stop) {
  return Trail::Ahead(stop) + Vec2(14, 26);
}

Obstacle BlockTrail(SceneObject& sequence, const Trail& trail, int stop, int variation) {
  constexpr int Kinds = 3;
  // Wraps round the three pictures of a place: 3 gives 1, 4 gives 2 and 5 gives 3. The variation
  // must not be negative, since its remainder could then lead to a number below 1.
  const std::string picture = fmt::format("obstacles/{}-{}", trail.place.id, variation % Kinds + 1);
  auto body = At(Prop(trail.props, picture), Trail::Ahead(stop) - Vec2(0, 12));
  auto hiding = sequence.AddChild("Hiding")->Add<SetSkeletonAnimation>();
  hiding->skeletonAnimation = trail.monster;
  hiding->animations = {{.animation = MonsterAnimation("peek"), .trackIndex = 1, .loop = true}};
  // Each obstacle picture needs a second one with "-debris" added to its name; the rubble and the
  // flying pieces both use it.
  return {stop, body->Owner(), hiding->Owner(), picture + "-debris"};
}

void ApproachStage(SceneObject& sequence, const Trail& trail, const Obstacle& obstacle) {
  auto timeline = Scripted(sequence, "Walk");
  FollowKoala(timeline, trail);
  const float arrival = WalkTo(timeline, trail, obstacle.stop);
  // Looks at the obstacle for the second half of the walk: if the walk takes 3 s, from 1.5 s on.
  LookAt(timeline, trail, obstacle.body, arrival / 2, arrival / 2);
  // It is there already, unless a tester has skipped the earlier actions.
  timeline->Add<PositionTrack>(trail.monster).Key(0, HidingPlace(obstacle.stop));
  Sound(timeline, trail.emotionSounds, "monster", 1);
}

void Ponder(SceneObject& stage, const Trail& trail, const Obstacle& obstacle) {
  ViewStop(stage, trail, obstacle.stop, ViewAhead::Wide);
  ThinkAlong(stage, trail.koala);
  auto reactions = stage.Add<AnswerReactions>();
  // The shared problem index and lives are what ties the reactions to the problems asked on this
  // stage.
  reactions->currentProblemIndex = Variables::CurrentProblemIndex();
  reactions->lives = Variables::Lives();
  reactions->solvedTimeline = Reaction(stage, trail, "cheer");
  reactions->mistakeTimeline = Reaction(stage, trail, "sad");
}

void SwingStage(SceneObject& sequence, const Trail& trail, const Obstacle& obstacle) {
  constexpr float Hit = HammerLands;
  // The rest is timed from the hit. For a hit at 1 s, the swing sounds at 0.75 s, the body is
  // squashed until 1.08 s and then gives way to the rubble, and the debris starts at 1.05 s, so
  // that dust already covers the change.
  constexpr float Bursts = Hit + 0.08F;

  auto timeline = Scripted(sequence, "Swing");
  ViewStop(timeline, trail, obstacle.stop, ViewAhead::Close);
  Act(timeline, trail.koala, "swing");
  LookAt(timeline, trail, obstacle.body, 0, Hit);
  Sound(timeline, trail.actionSounds, "swing", Hit - 0.25F);
  Sound(timeline, trail.actionSounds, "hit", Hit);

  // Hidden until the hit, then active for 0.3 s, which limits the shaking to the blow.
  auto quake = Hidden(timeline->Owner().AddChild("Quake"));
  quake->Add<ShakeCamera>();
  timeline->Add<ActivationTrack>(quake).Active(Hit, Hit + 0.3F);

  timeline->Add<ScaleTrack>(obstacle.body).Key(Hit, {1, 1}).Key(Bursts, {1.15F, 0.78F}, Ease::Out);
  Vanish(timeline, obstacle.body, Bursts);
  Rubble(timeline, trail, obstacle.body->position, obstacle.piece, Bursts);
  // Debris bursts when it becomes active, so it has to be hidden until its moment.
  auto debris = Hidden(Debris(trail.foreground, obstacle.piece));
  // Uses the body's position under another parent, so the props and the foreground must share one
  // coordinate space.
  Appear(timeline, At(debris, obstacle.body->position + Vec2(0, 85)), Bursts - 0.03F);
  // The monster stops peeking at the hit, before the obstacle is gone and before the next stage
  // makes it hop away.
  Vanish(timeline, obstacle.hiding, Hit);
}

}  // namespace Content
