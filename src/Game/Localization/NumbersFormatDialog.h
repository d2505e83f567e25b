#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/Ui/Toggle.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Infrastructure/Dialogs/ModalDialog.h"

namespace Corvel::Multiplication {

/// The choice between the two sets of digits, which takes effect with the OK button.
class NumbersFormatSelectionDialog final : public ReactiveBaseComponent {
 public:
  Ref<Button> okButton;
  /// Of one group.
  Ref<Toggle> eastArabicNumbersOption;
  Ref<Toggle> normalNumbersOption;

  bool SelectedOption() const { return eastArabicNumbersOption->IsOn(); }

 private:
  void OnActivate() override;
  void OkButtonClicked() const;
};

/// Offers east-Arabic digits once, if the game's first start is in Arabic.
class NumbersFormatInitializer final : public Component {
 public:
  Template<ModalDialog> numbersFormatDialogTemplate;

 private:
  void Start() override { Spawn(ShowNumberFormatsDialogIfRequired()); }
  Task<> ShowNumberFormatsDialogIfRequired() const;
};

}  // namespace Corvel::Multiplication
