#include "Game/Infrastructure/Dialogs/ModalDialogManager.h"

#include "Engine/Core/ScopeGuard.h"

namespace Corvel::Infrastructure {

Task<ModalDialogResult> ModalDialogManager::ShowModal(Template<ModalDialog> dialogTemplate) {
  const Ref<ModalDialog> dialog = dialogTemplate.Instantiate();
  // Also after an error, or when the asker is gone: a dialog that nobody listens to would block the screen.
  const ScopeGuard destroy([dialog] {
    if (dialog) dialog->Owner().Destroy();
  });
  co_return co_await dialog->Show(true);
}

void ModalDialogManager::InstantiateDialogAndShowModal() const {
  SceneManager::Instance().ActiveRoot().Spawn(ShowModal());
}

}  // namespace Corvel::Infrastructure
