/*
 * Sets up a koala that walks at one constant speed and writes such walks into a timeline,
 * answering when they end so that callers can chain what follows.
 */
#include "Content/Story/Cast.h"

#include "Content/Vocabulary/Placement.h"
#include "Content/World/Koala.h"
#include "Game/Animation/Positions.h"
#include "Game/Animation/WalkController.h"
#include "Game/Timeline/CharacterPositionTracks.h"

namespace Content {
namespace {

constexpr float WalkingSpeed = 320;

Ref<SceneObject> Marker(SceneObject& parent, Vec2 position) {
  return At(parent.AddChild("Marker"), position)->Add<PositionMarker>()->Owner();
}

}  // namespace

Ref<SkeletonAnimation> WalkingKoala(SceneObject& parent) {
  auto koala = Koala(parent);
  auto legs = koala->Owner().Add<WalkController>();
  legs->walkAnimation = KoalaAnimation("walk");
  // `Walk` times its clips by the same speed, so steps and ground agree only while both use it.
  legs->cycleConfiguration = Gait(WalkingSpeed);
  TeachToWalk(koala, legs);
  return koala;
}

float Walk(TimelinePlayer& timeline, SkeletonAnimation& koala, Vec2 from, Vec2 to, float start) {
  // The markers become siblings of the koala, so both ends are in its own coordinates. A walk of
  // 640 units from time 1 takes 2 seconds and answers 3.
  const auto ground = koala.Owner().Parent();
  const float seconds = glm::distance(from, to) / WalkingSpeed;
  timeline.Add<CharacterPositionTrack>(koala).Clip(start, seconds,
                                                   {Marker(ground, from), Marker(ground, to)});
  return start + seconds;
}

}  // namespace Content
