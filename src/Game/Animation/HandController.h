#pragma once

#include "Engine/Motion/Spline.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// Runs a pointing hand once along a spline, and then puts it back.
class HandController final : public Component {
 public:
  Ref<Spline> spline;
  Ref<SceneObject> target;

  /// Does nothing during a run, which would otherwise take a point on the way for the hand's home.
  void DoAction();

 private:
  Task<> Run();

  bool isUnderWay_ = false;
};

}  // namespace Corvel::Infrastructure
