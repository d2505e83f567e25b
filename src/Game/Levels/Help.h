#pragma once

#include "Engine/Timeline/TimelinePlayer.h"
#include "Engine/Ui/Button.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Infrastructure/Variables/SettingsVariable.h"
#include "Game/Levels/LevelStage.h"

// Hints for things that the child has not discovered yet. Once followed, a hint never shows again.

namespace Corvel::Multiplication {

enum class HelpActionStatus { Initial, ShouldBeShown, ReviewedByUser };

using SettingsHelpActionStatusVariable = SettingsVariable<HelpActionStatus, EncryptedInteger>;

/// Makes a hint due, unless it has been before.
class EnableHelpForUIActionStage final : public LevelStage {
 public:
  Ref<SettingsHelpActionStatusVariable> state;

  Task<IStageRunResult> Run() override;
};

/// Shows a hand on something in a level, once its hint has been due and `isVisible` true for a while.
class LevelActionHelpPointer final : public ReactiveBaseComponent {
 public:
  Ref<LocalBoolVariable> isVisible;
  Ref<Collider2D> touchableObject;
  Ref<SettingsHelpActionStatusVariable> state;
  Ref<SceneObject> handPointer;
  /// Its object is switched together with the hand.
  Ref<TimelinePlayer> idleTimeline;
  float delayInSeconds = 3;

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  Task<> ShowAfterDelay();
  void UpdateState(bool isShown) const;

  std::optional<Task<>> showing_;
};

/// Shows a hint on a button if it is due when this becomes active.
class UIHelpPointer final : public ReactiveBaseComponent {
 public:
  Ref<Button> button;
  Ref<SceneObject> helpContent;
  Ref<SettingsHelpActionStatusVariable> state;
  bool updateStateOnClick = true;

 private:
  void OnActivate() override;
};

}  // namespace Corvel::Multiplication
