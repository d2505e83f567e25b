#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Infrastructure/Scenes/SceneLoader.h"

namespace Corvel::Multiplication {

/// The scenes that follow the start-up. `Game` refers to it for the whole run, so its object must be kept.
struct SceneRegistry final : Component {
  SceneReference startPlaying;
  SceneReference loadingProgress;
  SceneReference onboardingVideo;
  Ref<SceneLoader> sceneLoader;
};

}  // namespace Corvel::Multiplication
