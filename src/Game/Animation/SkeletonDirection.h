#pragma once

#include <cmath>

#include "Engine/Skeleton/SkeletonRenderer.h"
#include "Game/Infrastructure/States/State.h"

namespace Corvel::Infrastructure {

class IDirection {
 public:
  virtual ~IDirection() = default;
  /// 1 for the right, -1 for the left.
  virtual int Multiplier() const = 0;
};

/// Turns a character to one side when the state on its object is entered.
class SkeletonDirection final : public Component, public IStateEnterHandler, public IDirection {
 public:
  Ref<SkeletonRenderer> skeletonRenderer;
  bool flipX = false;
  int multiplier = 1;

  int Multiplier() const override { return multiplier; }

  void OnEnterState() override {
    float& x = skeletonRenderer->GetSkeleton().scale.x;
    x = std::copysign(x, flipX ? -1.F : 1.F);
  }
};

}  // namespace Corvel::Infrastructure
