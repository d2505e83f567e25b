#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/InputField.h"
#include "Game/Infrastructure/Dialogs/IModalDialog.h"
#include "Game/Infrastructure/States/State.h"

namespace Corvel::App {

/// Takes an e-mail address and sends it to the beta testers' club, as often as the user cares to try. It
/// answers `Ok` once the club has it.
class JoinBetaTestersProgramDialog final : public Component, public IModalDialog {
 public:
  Ref<Button> okButton;
  Ref<Button> cancelButton;
  Ref<Button> tryAgainButton;
  Ref<Button> finishButton;
  Ref<SceneObject> content;
  Ref<InputField> emailInputField;
  Ref<State> waitingForResponseState;
  Ref<State> errorState;
  Ref<State> successState;

  std::string UserEmail() const { return emailInputField->Value(); }
  Task<ModalDialogResult> Show(bool autoHide) override;

 private:
  void Start() override;
  Task<bool> WaitForUserSelection() const { return ComesBeforeCancel(okButton->WaitForClick()); }
  Task<bool> JoinToBetaProgram();
  Task<bool> ComesBeforeCancel(AnyTask task) const;
  Task<> ShowWithAnimation() const;
  Task<> HideWithAnimation() const;
};

}  // namespace Corvel::App
