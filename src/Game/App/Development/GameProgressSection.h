#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Dropdown.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Infrastructure/Scenes/SceneLoader.h"

namespace Corvel::App {

/// Jumps to any level, forwards or back, as if every problem before it had been answered correctly.
class GameProgressSection final : public ReactiveBaseComponent {
 public:
  Ref<Dropdown> sectionIdDropdown;
  Ref<Dropdown> levelIdDropdown;
  Ref<Button> updateSettingsButton;
  Ref<SceneLoader> loader;

  static int GetNumberOfLevels(int sectionIndex);

 private:
  void OnActivate() override;
  void BindSectionIndex() const;
  void BindLevelIndex() const;
  void OnUpdateSettings();
};

}  // namespace Corvel::App
