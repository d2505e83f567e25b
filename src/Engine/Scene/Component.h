#pragma once

#include "Engine/Scene/Ref.h"

namespace Engine {

class SceneObject;

/// A piece of behaviour on a scene object. Its public fields are what a scene authors.
///
/// `Awake` runs once, when the object is first active; `OnEnable` follows, and runs again whenever the
/// component comes back. `Start` runs once, before its first update and after the whole scene has woken.
/// `OnDisable` answers every `OnEnable`, the last time when the object is destroyed. A hook that throws is
/// reported, and the frame goes on.
class Component : public Object {
 public:
  /// Not to be used in a constructor.
  SceneObject& Owner() const { return *owner_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active.
  bool IsRunning() const { return running_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}

 private:
  friend class SceneManager;
  friend class SceneObject;

  void OnRetire() final { Refresh(); }
  void Refresh();
  void StartIfDue();

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
};

}  // namespace Engine
