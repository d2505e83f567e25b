#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// While it is enabled, keeps its object on another one, after that has been animated.
class PositionConstraint final : public Component {
 public:
  Ref<SceneObject> source;
  Vec2 offset{};

 private:
  void LateUpdate() override {
    if (source) Owner().SetWorldPosition(source->WorldPosition() + offset);
  }
};

}  // namespace Engine
