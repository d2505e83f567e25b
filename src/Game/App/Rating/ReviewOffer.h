#pragma once

#include "Game/App/Gate/ParentGateScenesGuard.h"
#include "Game/Infrastructure/Dialogs/OkCancelModalDialog.h"
#include "Game/Infrastructure/Variables/Variable.h"

// The offer to write a review, which is made once the whole game is completed.
namespace Tarnwell::Areas {

class ReviewUsStateSelector final : public ReactiveBaseComponent {
 public:
  Ref<State> reviewRequiredState;
  Ref<State> reviewNotRequiredState;
  Ref<GlobalBoolVariable> gameCompletedVariable;
  Ref<GlobalBoolVariable> appWasReviewedVariable;

 private:
  void OnActivate() override;
};

/// Its OK leads through the parental gate to the game's page in the store.
class ReviewUsDialog final : public Component {
 public:
  Ref<OkCancelModalDialog> dialog;
  Template<ParentGateScenesGuard> challengeDialog;
  Ref<GlobalBoolVariable> appWasReviewedVariable;

  void RequestReview() { Spawn(RequestReviewAsync()); }
  Task<> RequestReviewAsync();
};

}  // namespace Tarnwell::Areas
