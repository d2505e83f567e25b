#pragma once

#include <optional>

#include "Engine/Scene/SceneObject.h"
#include "Game/Infrastructure/Variables/Variable.h"

// Components that pass a point of the world between objects that do not know each other. Each works from its
// start until it is destroyed, also while its object is inactive.

namespace Corvel::Infrastructure {

class SynchronizePositionFromVariable final : public Component {
 public:
  /// Unset, nothing happens.
  Ref<GlobalVectorVariable> source;
  Ref<SceneObject> target;

 private:
  void Start() override;
};

/// Writes where `target` is, at the start and in each frame in which that has changed.
class SynchronizePositionToVariable : public Component {
 public:
  Ref<SceneObject> target;
  Ref<GlobalVectorVariable> variable;

 protected:
  virtual std::optional<Vec2> PointInWorld() const { return target->WorldPosition(); }

 private:
  void Start() final;
};

/// For a `target` on a canvas: writes the point of the world that the main camera shows behind it.
class SynchronizeUIPositionToVariable final : public SynchronizePositionToVariable {
  std::optional<Vec2> PointInWorld() const override;
};

}  // namespace Corvel::Infrastructure
