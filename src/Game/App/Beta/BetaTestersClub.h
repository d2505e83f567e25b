#pragma once

#include "Engine/Scene/Template.h"
#include "Game/App/Beta/JoinBetaTestersProgramDialog.h"
#include "Game/Infrastructure/Components/BaseComponent.h"

namespace Corvel::App {

/// The invitation to the beta testers' club.
class BetaTestersClub final : public ReactiveBaseComponent {
 public:
  Ref<Button> joinButton;
  Template<JoinBetaTestersProgramDialog> modalDialogTemplate;
  /// Puts the invitation away, and is clicked for the user who has joined.
  Ref<Button> okButton;

  Task<> JoinToProgram();

 private:
  void OnActivate() override;
};

}  // namespace Corvel::App
