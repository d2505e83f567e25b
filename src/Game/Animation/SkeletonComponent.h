#pragma once

#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// A character's skeleton, whichever kind of renderer shows it.
class SkeletonComponent : public Component {
 public:
  /// False when the renderer is missing or destroyed.
  virtual Ref<SkeletonRenderer> Renderer() const = 0;
};

/// Each of these uses the renderer on its own object unless it is given another.
class SkeletonAnimationComponent final : public SkeletonComponent {
 public:
  Ref<SkeletonAnimation> skeletonAnimation;

  Ref<SkeletonRenderer> Renderer() const override {
    return skeletonAnimation ? skeletonAnimation : Owner().Get<SkeletonAnimation>();
  }
};

class SkeletonGraphicComponent final : public SkeletonComponent {
 public:
  Ref<SkeletonGraphic> skeletonGraphic;

  Ref<SkeletonRenderer> Renderer() const override {
    return skeletonGraphic ? skeletonGraphic : Owner().Get<SkeletonGraphic>();
  }
};

}  // namespace Corvel::Infrastructure
