#pragma once

#include "Engine/Skeleton/SkeletonRenderer.h"

namespace Engine {

/// Pulls a bone from its animated position to that of this object. Both are measured from their parents, so
/// the object belongs under one that follows the bone's parent.
class BoneOverride final : public Component {
 public:
  Ref<SkeletonRenderer> skeletonRenderer;
  std::string boneName;
  /// 0 leaves the bone to the animation, 1 to this object.
  float weight = 1;

 private:
  void OnEnable() override;
  void OnDisable() override { overriding_.Clear(); }

  Subscription overriding_;
};

}  // namespace Engine
