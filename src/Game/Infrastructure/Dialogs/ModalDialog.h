#pragma once

#include "Engine/Timeline/TimelinePlayer.h"
#include "Engine/Ui/Button.h"
#include "Game/Infrastructure/Dialogs/IModalDialog.h"

namespace Corvel::Infrastructure {

/// The root of a dialog's template. Its `content` stays out of sight until it is shown.
class ModalDialog : public Component, public IModalDialog {
 public:
  Ref<Button> okButton;
  /// Unset in a dialog that can only be confirmed.
  Ref<Button> cancelButton;
  Ref<SceneObject> content;
  /// Either may be unset.
  Ref<TimelinePlayer> showTimeline;
  Ref<TimelinePlayer> hideTimeline;

 protected:
  void Start() override { content->SetActive(false); }
};

}  // namespace Corvel::Infrastructure
