/*
 * Finds the bone by name once, on enabling, and then blends its local position towards this
 * object's each time the renderer emits `overridingBones`, before world transforms are computed.
 */
#include "Engine/Skeleton/BoneOverride.h"

#include <stdexcept>

namespace Engine {

void BoneOverride::OnEnable() {
  const auto bone = skeletonRenderer->GetSkeleton().Data().FindBone(boneName);
  if (!bone) throw std::invalid_argument("There is no bone '" + boneName + "'.");
  overriding_ = skeletonRenderer->overridingBones.Subscribe([this, index = *bone] {
    Vec2& position = skeletonRenderer->GetSkeleton().bones[index].position;
    position = glm::mix(position, Owner().position, weight);
  });
}

}  // namespace Engine
