#pragma once

#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// Logs the comings and goings of a character's track entries.
class SkeletonAnimationListener final : public Component {
 public:
  Ref<SkeletonAnimation> skeletonAnimation;
  bool animationStart = true;
  bool animationEnd = true;
  bool animationInterrupt = true;
  bool animationDispose = true;

 private:
  void Start() override;
};

}  // namespace Corvel::Infrastructure
