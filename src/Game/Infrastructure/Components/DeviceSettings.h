#pragma once

#include "Engine/Ui/Toggle.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Infrastructure/Variables/SettingsVariable.h"

// Components that tell the device how to behave while the game runs.

namespace Corvel::Infrastructure {

/// Keeps the screen awake while the game is in front.
class ScreenTimeoutHandler final : public ReactiveBaseComponent {
  void Awake() override;
  void OnActivate() override;

  ReactiveProperty<bool> isAppPaused_;
};

/// Asks for the screen's full refresh rate when the stored switch is on, and else for the default rate.
class SetTargetFramerate final : public Component {
 public:
  Ref<SettingsBoolVariable> maxFramerateEnabledVariable;

 private:
  void Start() override;
};

/// The switch itself.
class SetMaxFrameRateToggle final : public ReactiveBaseComponent {
 public:
  Ref<SettingsBoolVariable> maxFramerateEnabledVariable;
  Ref<Toggle> toggle;

 private:
  void OnActivate() override;
};

class QuitApplicationByBackButton final : public ReactiveBaseComponent {
  void OnActivate() override;
};

}  // namespace Corvel::Infrastructure
