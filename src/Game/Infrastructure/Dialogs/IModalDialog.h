#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/EnumName.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// `Aborted` is not the user's choice: the dialog was destroyed while it waited for one.
BOOST_DEFINE_ENUM_CLASS(ModalDialogResult, Ok, Cancel, Aborted)

class IModalDialog {
 public:
  virtual ~IModalDialog() = default;
  /// Ends with the user's choice; with `autoHide`, after the dialog has hidden itself again.
  virtual Task<ModalDialogResult> Show(bool autoHide) = 0;
};

}  // namespace Corvel::Infrastructure
