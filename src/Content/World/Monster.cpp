/*
 * Builds a place's monster from one skeleton that all places share, telling them apart by skin.
 */
#include "Content/World/Monster.h"

#include "Game/Animation/TimelineSkeletonAnimation.h"
#include "Game/Animation/TrackInitializers.h"

namespace Content {

Ref<AnimationReferenceAsset> MonsterAnimation(const std::string& name) {
  return SkeletonDataAsset::Named("monster")->AnimationReference(name);
}

Ref<SkeletonAnimation> Monster(SceneObject& parent, const Place& place, const std::string& mood) {
  auto body = parent.AddChild("Monster");
  auto monster = body->Add<SkeletonAnimation>();
  monster->skeletonDataAsset = SkeletonDataAsset::Named("monster");
  // The place's id doubles as the name of the skin, so a new place needs a skin of that name in
  // the monster's data.
  monster->initialSkinName = place.id;

  auto life = body->Add<SkeletonAnimationTrackInitializer>();
  life->skeletonGraphic = monster;
  // The mood is the base track itself, not a layer over idle as with the koala, so it must name an
  // animation.
  life->initialTracks = {{MonsterAnimation(mood), 0, true}};
  body->Add<TimelineSkeletonAnimation>()->releaseMixDuration = 0.15F;
  return monster;
}

}  // namespace Content
