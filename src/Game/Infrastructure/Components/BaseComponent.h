#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// A component with active periods. `OnActivate` runs at the start, when the whole scene has woken, and at
/// every later enable; `OnDeactivate` ends each period, the last one when the object is destroyed.
class BaseComponent : public Component {
 protected:
  virtual void OnActivate() = 0;
  virtual void OnDeactivate() = 0;

 private:
  void Start() final;
  void OnEnable() final;
  void OnDisable() final;

  bool hasStarted_ = false;
};

/// A component whose `subscriptions` last for one active period.
class ReactiveBaseComponent : public BaseComponent {
 protected:
  void OnDeactivate() override { subscriptions.Clear(); }

  Subscription subscriptions;
};

}  // namespace Corvel::Infrastructure
