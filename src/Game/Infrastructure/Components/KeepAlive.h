#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// Lets its object outlive the scene, from the moment it wakes.
class KeepAlive final : public Component {
  void Awake() override { Owner().KeepAcrossScenes(); }
};

/// Lets its object outlive the scene, from the moment it starts.
class PersistentObjectComponent final : public Component {
  void Start() override { Owner().KeepAcrossScenes(); }
};

}  // namespace Corvel::Infrastructure
