#pragma once

#include <vector>

#include "Content/Vocabulary/Theme.h"
#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Engine/Timeline/TimelinePlayer.h"
#include "Game/Problems/Curriculum.h"

namespace Content {

/// The koala amid the monsters of all sections, in the last place, which is decked out for it.
struct Party {
  Ref<SkeletonAnimation> koala;
  std::vector<Ref<SkeletonAnimation>> guests;
  /// Inactive at first. While it is active the trophy shines and everyone cheers.
  Ref<SceneObject> dancing;
};

/// `reach` is how far the party is seen from its middle.
Party SetParty(SceneObject& parent, const Curriculum& curriculum, Vec2 reach);

/// Starts the dance, and gives the koala a medal.
void Celebrate(TimelinePlayer& timeline, const Party& party, float start);

}  // namespace Content
