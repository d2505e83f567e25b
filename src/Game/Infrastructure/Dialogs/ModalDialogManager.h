#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Infrastructure/Dialogs/ModalDialog.h"

namespace Corvel::Infrastructure {

/// Makes a dialog for one use: shows it, waits for the choice and destroys it.
class ModalDialogManager final : public Component {
 public:
  Template<ModalDialog> modalDialogTemplate;

  static Task<ModalDialogResult> ShowModal(Template<ModalDialog> dialogTemplate);
  Task<ModalDialogResult> ShowModal() const { return ShowModal(modalDialogTemplate); }
  /// For a dialog whose answer nobody waits for.
  void InstantiateDialogAndShowModal() const;
};

}  // namespace Corvel::Infrastructure
