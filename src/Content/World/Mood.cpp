/*
 * Makes a switch for a looping animation: the child is hidden before it gets its component, so the
 * animation waits until a caller activates the object returned.
 */
#include "Content/World/Mood.h"

#include "Content/Vocabulary/Placement.h"
#include "Game/Animation/SetSkeletonAnimation.h"

namespace Content {

Ref<SceneObject> Mood(SkeletonAnimation& character, Ref<AnimationReferenceAsset> animation, int track) {
  auto mood = Hidden(character.Owner().AddChild("Mood"))->Add<SetSkeletonAnimation>();
  mood->skeletonAnimation = character;
  mood->animations = {{std::move(animation), track, true}};
  return mood->Owner();
}

}  // namespace Content
