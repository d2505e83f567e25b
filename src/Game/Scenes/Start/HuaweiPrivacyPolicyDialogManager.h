#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Infrastructure/Dialogs/ModalDialog.h"

namespace Corvel::Multiplication {

/// That store wants players in Chinese to accept the privacy policy. Declining quits the game.
class HuaweiPrivacyPolicyDialogManager final : public Component {
 public:
  Template<ModalDialog> dialogTemplate;

  static bool PrivacyPolicyWasAccepted();

 private:
  void Start() override;
  Task<> AskForConsent() const;
};

}  // namespace Corvel::Multiplication
