/*
 * Builds the dialogs for changing the game mode: the choice of a mode, the question whether to
 * keep the progress, and the warning before a reset. `ChangesGameMode` gives all three as
 * templates to a manager on the button's object, and a click starts the manager. The builders here
 * just lay out the controls and fill in the dialogs' fields; what follows from an answer is left
 * to the dialog classes and the manager.
 */
#include "Content/Modes/ModeDialogs.h"

#include "Content/Modes/ChoiceCard.h"
#include "Content/Vocabulary/Alternatives.h"
#include "Content/Vocabulary/Dialogs.h"
#include "Content/World/Monster.h"

namespace Content {
namespace {

/// The mode's part of the table as a picture, with a monster that cheers while the card is chosen.
Ref<GameModeToggle> ModeCard(ToggleGroup& group, GameMode mode, Picture table, const std::string& place) {
  // The mode's name serves as the end of both the object's name and the text's key, so a new mode
  // needs a text under "mode." and its name.
  auto card = ChoiceCard(group, "Mode_" + NameOf(mode), {330, 380});
  const auto [normal, eastArabic] = ByNumbersFormat(At(card->Owner().AddChild("Table"), {-12, 48}));
  Art(normal, table);
  // East Arabic numbers use the same picture, flipped from left to right, so there is no second
  // picture to keep in step.
  Art(eastArabic, table)->Owner().scale.x = -1;
  At(Caption(card, {"mode." + NameOf(mode)}, {290, 84}, mode == GameMode::Custom ? 52 : 64), {0, -126});

  auto spot = Scaled(At(card->Owner().AddChild("Mascot"), {92, -78}), 0.55F);
  auto waiting = Monster(spot, PlaceNamed(place));
  // Two monsters stand on the same spot and take turns: the subscription below shows exactly one
  // of them, depending on whether the card is chosen.
  auto cheering = Monster(spot, PlaceNamed(place), "cheer");
  card->untilDestroyed += card->Observe().Subscribe([waiting, cheering](bool on) {
    waiting->Owner().SetActive(!on);
    cheering->Owner().SetActive(on);
  });

  auto toggle = card->Owner().Add<GameModeToggle>();
  toggle->toggle = card;
  toggle->gameMode = mode;
  return toggle;
}

Ref<GameModeSelectionDialog> ModeSelection(SceneObject& root) {
  const DialogFrame frame = Dialog(root, {1140, 580});
  Title(frame.card, {"mode.title"});
  auto cards = At(Row(frame.card, 30), {0, -20})->Add<ToggleGroup>();

  auto dialog = Framed<GameModeSelectionDialog>(root, frame);
  dialog->content = frame.content;
  dialog->background = frame.background;
  // The elements of a braced list are evaluated from left to right, so the cards join the row in
  // this order.
  dialog->modeToggles = {ModeCard(cards, GameMode::x10, "modes/x10", "beach"),
                         ModeCard(cards, GameMode::x12, "modes/x12", "forest"),
                         ModeCard(cards, GameMode::Custom, "modes/custom", "candy")};
  dialog->okButton = OkButton(ButtonRow(frame.card));
  return dialog;
}

Ref<CustomModeConfirmationDialog> KeepOrResetProgress(SceneObject& root) {
  const DialogFrame frame = Dialog(root, {820, 440});
  Title(frame.card, {"mode.progressQuestion"});
  auto options = At(Column(frame.card, 16), {0, -10})->Add<ToggleGroup>();
  auto buttons = ButtonRow(frame.card);

  auto dialog = Framed<CustomModeConfirmationDialog>(root, frame);
  dialog->content = frame.content;
  dialog->background = frame.background;
  dialog->keepProgressToggle = LabelledToggle(options, "KeepProgress", "radio", {"mode.keep"}, {660, 96});
  dialog->resetProgressToggle = LabelledToggle(options, "ResetProgress", "radio", {"mode.reset"}, {660, 96});
  options->Add(dialog->keepProgressToggle);
  options->Add(dialog->resetProgressToggle);
  // Chosen after both toggles have joined the group. Keeping is the default, so a reset has to be
  // picked on purpose.
  dialog->keepProgressToggle->SetOn(true);
  dialog->cancelButton = CancelButton(buttons);
  dialog->proceedButton = OkButton(buttons);
  return dialog;
}

// Returns a plain `ModalDialog`, as it merely asks for OK or cancel and has no fields of its own.
Ref<ModalDialog> ResetWarning(SceneObject& root) {
  const DialogFrame frame = Dialog(root, {820, 440});
  Title(frame.card, {"mode.resetTitle"});
  auto line = At(Row(frame.card, 30), {0, -10});
  Icon(line, "restart", 130, Palette::Red);
  Paragraph(line, {"mode.resetWarning"}, {540, 220}, 30)->style.align = TextAlign::Start;
  return OkCancel(root, frame);
}

}  // namespace

Template<GameModeSelectionDialog> ModeDialog() {
  return {"ModeDialog", ModeSelection};
}

// Returns the button it was given, so that the call can be wrapped round the making of a button.
Ref<Button> ChangesGameMode(Ref<Button> button) {
  auto manager = button->Owner().Add<GameModeSelectionDialogManager>();
  manager->dialogTemplate = ModeDialog();
  manager->customModeConfirmationDialogTemplate = {"KeepOrResetProgressDialog", KeepOrResetProgress};
  manager->resetCurrentProgressConfirmationDialog = {"ResetProgressDialog", ResetWarning};
  manager->untilDestroyed += button->clicked.Subscribe([manager] { manager->ChangeGameMode(); });
  return button;
}

}  // namespace Content
