#pragma once

#include "Engine/Motion/PositionConstraint.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Infrastructure/States/State.h"

// Small components that mark places in a scene and put objects on them.

namespace Corvel::Infrastructure {

class PositionMarker final : public Component {};
class ViewPointMarker final : public Component {};

class PositionSynchronizer final : public Component {
 public:
  Ref<SceneObject> source;
  Ref<SceneObject> target;

 private:
  void Update() override { target->SetWorldPosition(source->WorldPosition()); }
};

/// Brings `target` to its own object when the state on that object is entered.
class SetPosition final : public Component, public IStateEnterHandler {
 public:
  Ref<SceneObject> target;

  void OnEnterState() override { target->SetWorldPosition(Owner().WorldPosition()); }
};

/// Keeps a constraint enabled for as long as it is active itself.
class ActivatePositionConstraint final : public BaseComponent {
 public:
  Ref<PositionConstraint> constraint;

 private:
  void OnActivate() override { Enable(true); }
  void OnDeactivate() override { Enable(false); }

  void Enable(bool enabled) const {
    if (constraint) constraint->SetEnabled(enabled);
  }
};

}  // namespace Corvel::Infrastructure
