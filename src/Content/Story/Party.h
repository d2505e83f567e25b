#pragma once

#include <vector>

#include "Content/Vocabulary/Theme.h"
#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Game/Problems/Curriculum.h"

namespace Content {

/// The koala amid the monsters of all sections, in the last place, which is decked out for it.
struct Party {
  Ref<SkeletonAnimation> koala;
  std::vector<Ref<SkeletonAnimation>> guests;
  /// Inactive at first. While it is active the trophy shines and everyone cheers.
  Ref<SceneObject> dancing;
};

Party SetParty(SceneObject& parent, const Curriculum& curriculum);

}  // namespace Content
