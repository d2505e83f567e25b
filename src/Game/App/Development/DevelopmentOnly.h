#pragma once

#include <vector>

#include "Engine/Ui/Button.h"
#include "Game/Infrastructure/Build/AppBuildSettings.h"
#include "Game/Infrastructure/Extensions/SceneObjectExtensions.h"

// What keeps the testers' tools out of a build for the public.
namespace Corvel::App {

inline bool IsDevelopmentBuild() {
  return ReleaseTypeExtensions::SupportDevelopmentMode(AppBuildSettings::ReleaseType());
}

class DevelopmentOnlyComponents final : public Component {
 public:
  std::vector<Ref<SceneObject>> developmentOnlyComponents;

 private:
  void Start() override { SceneObjectExtensions::SetActive(developmentOnlyComponents, IsDevelopmentBuild()); }
};

/// The map's way into the development menu.
class MapClipButton final : public Component {
 public:
  Ref<Button> button;

 private:
  void Start() override { button->interactable = IsDevelopmentBuild(); }
};

}  // namespace Corvel::App
