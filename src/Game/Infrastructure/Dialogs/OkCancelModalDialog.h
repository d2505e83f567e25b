#pragma once

#include "Game/Infrastructure/Dialogs/ModalDialog.h"

namespace Corvel::Infrastructure {

/// A dialog that the first click on either of its buttons answers.
class OkCancelModalDialog final : public ModalDialog {
 public:
  Task<ModalDialogResult> Show(bool autoHide) override;

 private:
  Task<ModalDialogResult> Ask(bool autoHide);
};

}  // namespace Corvel::Infrastructure
