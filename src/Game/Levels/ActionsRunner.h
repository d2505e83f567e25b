#pragma once

#include <vector>

#include "Engine/Ui/Button.h"
#include "Game/Infrastructure/Variables/SettingsVariable.h"
#include "Game/Levels/Sequencers.h"

namespace Corvel::Multiplication {

/// Starts a level's actions: from the first, or from the one that a tester picks.
class ActionsRunner final : public Component {
 public:
  Ref<Actions> actions;
  Ref<SettingsBoolVariable> actionSelectionUIEnabledVariable;
  Ref<GlobalIntegerVariable> currentActionIndex;
  /// At least one for each stage that is not empty, each with a text.
  std::vector<Ref<Button>> buttons;
  Ref<SceneObject> actionSelectionPanel;

  Task<> ShowActionSelectionScreen();

 private:
  void Start() override { Spawn(Run()); }

  Task<> Run();
};

}  // namespace Corvel::Multiplication
