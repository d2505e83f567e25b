#pragma once

#include "Content/World/Koala.h"

namespace Content {

/// A hidden object that has the character loop an animation while it is active.
Ref<SceneObject> Mood(SkeletonAnimation& character, Ref<AnimationReferenceAsset> animation, int track);

}  // namespace Content
