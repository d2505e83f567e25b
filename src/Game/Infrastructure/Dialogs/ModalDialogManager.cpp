/*
 * Runs a dialog for the length of one coroutine, whose frame owns the instance.
 */
#include "Game/Infrastructure/Dialogs/ModalDialogManager.h"

#include "Engine/Scene/ScopedInstance.h"

namespace Corvel::Infrastructure {

Task<ModalDialogResult> ModalDialogManager::ShowModal(Template<ModalDialog> dialogTemplate) {
  const ScopedInstance dialog(dialogTemplate);
  // Awaited here rather than returned as a task, since leaving the function destroys the dialog.
  co_return co_await dialog->Show(true);
}

void ModalDialogManager::InstantiateDialogAndShowModal() const {
  SceneManager::Instance().ActiveRoot().Spawn(ShowModal());
}

}  // namespace Corvel::Infrastructure
