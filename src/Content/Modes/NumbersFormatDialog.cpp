/*
 * Builds the dialog with one card for each set of digits. `OkCancel` makes the dialog itself, and
 * a second component on the same root gets both cards and the dialog's OK button.
 */
#include "Content/Modes/NumbersFormatDialog.h"

#include "Content/Modes/ChoiceCard.h"
#include "Content/Vocabulary/Dialogs.h"
#include "Game/Localization/NumbersFormatDialog.h"

namespace Content {
namespace {

Ref<Toggle> DigitsCard(ToggleGroup& group, std::string name, std::string digits) {
  auto card = ChoiceCard(group, std::move(name), {340, 220});
  auto sample = At(Label(card, "Digits", {300, 170}, 96), OnFace);
  sample->text = std::move(digits);
  // Each sample must show its own digits whatever format is in use, or the two cards could look
  // alike.
  sample->keepDigits = true;
  return card;
}

Ref<ModalDialog> NumbersFormatSelection(SceneObject& root) {
  const DialogFrame frame = Dialog(root, {840, 440});
  Title(frame.card, {"numbers.title"});
  auto cards = At(Row(frame.card, 40), {0, -20})->Add<ToggleGroup>();
  auto dialog = OkCancel(root, frame);

  auto selection = root.Add<NumbersFormatSelectionDialog>();
  selection->eastArabicNumbersOption = DigitsCard(cards, "Numbers_EastArabic", "١ ٢ ٣");
  selection->normalNumbersOption = DigitsCard(cards, "Numbers_Normal", "1 2 3");
  // Borrows the dialog's button, so `OkCancel` has to run before this.
  selection->okButton = dialog->okButton;
  return dialog;
}

}  // namespace

Template<ModalDialog> NumbersFormatDialog() {
  return {"NumbersFormatDialog", NumbersFormatSelection};
}

}  // namespace Content
