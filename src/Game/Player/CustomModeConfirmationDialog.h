#pragma once

#include "Engine/Core/EnumName.h"
#include "Engine/Timeline/TimelinePlayer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Toggle.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// `Aborted` is not the user's choice: the dialog was destroyed while it waited for one.
BOOST_DEFINE_ENUM_CLASS(CustomModeConfirmationDialogResult, Canceled, KeepProgress, ResetProgress, Aborted)

/// Asks whether the progress goes along into the custom mode.
class CustomModeConfirmationDialog final : public Component {
 public:
  /// Of one group.
  Ref<Toggle> keepProgressToggle;
  Ref<Toggle> resetProgressToggle;
  Ref<Button> proceedButton;
  Ref<Button> cancelButton;
  Ref<SceneObject> content;
  Ref<SceneObject> background;
  Ref<TimelinePlayer> showTimeline;
  Ref<TimelinePlayer> hideTimeline;

  Task<CustomModeConfirmationDialogResult> Show();

 private:
  void Start() override;
  Task<CustomModeConfirmationDialogResult> Ask() const;
};

}  // namespace Corvel::Multiplication
