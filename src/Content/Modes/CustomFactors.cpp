/*
 * Builds the choice of factors for the custom mode, either as a dialog or as a panel within a
 * scene. Both go through `Factors`, which fills the fields shared by the two forms and returns the
 * last line. The panel puts its OK button on that line, while the dialog puts an empty gap there
 * and has its buttons in a row of its own.
 */
#include "Content/Modes/CustomFactors.h"

#include "Content/Vocabulary/Dialogs.h"
#include "Content/Vocabulary/Sounds.h"
#include "Game/Problems/Fact.h"

namespace Content {
namespace {

// The group's name is part of the key's name, so the 7 of the first group is "First_7" and cannot
// be confused with "Second_7".
Ref<CustomModeOperandToggle> FactorKey(SceneObject& row, const std::string& group, int factor, Face face) {
  auto key = KeyToggle(row, group + "_" + std::to_string(factor), {80, 84}, face);
  At(Label(key, "Factor", {66, 60}, 40), OnFace)->text = std::to_string(factor);
  auto operand = key->Owner().Add<CustomModeOperandToggle>();
  operand->toggle = key;
  operand->value = factor;
  return operand;
}

Ref<CustomModeOperandSettings> FactorGroup(SceneObject& parent, const std::string& name,
                                           LocalizedString heading, Face face) {
  auto group = parent.AddChild(name)->Add<CustomModeOperandSettings>();
  // The heading, the two buttons and the two gaps add up to 736 + 2 * 170 + 2 * 12 = 1100, the
  // full width of the panel.
  auto header = At(Row(group, 12), {0, 46});
  Caption(header, std::move(heading), {736, 50})->style.align = TextAlign::Start;
  group->selectAllButton = TextButton(header, name + "_All", {"custom.all"}, Face::Paper, {170, 64});
  group->clearAllButton = TextButton(header, name + "_None", {"custom.none"}, Face::Paper, {170, 64});

  auto keys = At(Row(group, 5), {0, -36});
  // Zero is a factor too, so a toggle's index in the list equals its factor.
  for (int factor = 0; factor <= LargestFactor; ++factor) {
    group->toggles.push_back(FactorKey(keys, name, factor, face));
  }
  return group;
}

/// Fills in all but the OK button, and answers the last line, which has room for one.
Ref<SceneObject> Factors(SceneObject& parent, CustomModeForm& form) {
  form.operand1Settings = At(FactorGroup(parent, "First", {"custom.first"}, Face::Yellow), {0, 137});
  form.operand2Settings = At(FactorGroup(parent, "Second", {"custom.second"}, Face::Green), {0, -33});
  auto line = At(Row(parent, 0), {0, -167});
  form.swapOperandsToggle = LabelledToggle(line, "SwapToggle", "switch", {"custom.swap"}, {900, 80});
  return line;
}

/// Carries the card from an object that is placed only when the dialog opens.
class ArrivalTrack final : public StatelessTrack<SceneObject> {
 public:
  // Kept as a reference and read on every frame, because its position is not yet known when the
  // dialog is built.
  Ref<SceneObject> from;
  Vec2 home{};

  float End() const override { return 0.3F; }

 private:
  void Apply(SceneObject& card, const Playhead& playhead) const override {
    // `left` falls from 1 to 0, and its fourth power makes the card start fast and settle gently.
    // Halfway, at 0.15 seconds, `left` is 0.5 and just 1/16 of the distance remains.
    const float left = 1 - Clamp01(playhead.time / End());
    card.position = glm::mix(home, from->position, left * left * left * left);
  }
};

Ref<CustomModeSettingsDialog> FactorsDialog(SceneObject& root) {
  const DialogFrame frame = Dialog(root, {1180, 590});
  Title(frame.card, {"custom.title"});
  auto buttons = ButtonRow(frame.card);

  auto dialog = Framed<CustomModeSettingsDialog>(root, frame);
  // The gap stands in for the panel's OK button. With the toggle it makes 900 + 200 = 1100, so
  // this line is as wide as the headings above.
  Sized(Factors(At(frame.card->AddChild("Factors"), {0, -16}), dialog)->AddChild("Gap"), {200, 0});
  dialog->cancelButton = CancelButton(buttons);
  dialog->okButton = OkButton(buttons);
  dialog->content = frame.content;
  dialog->panel = frame.card;
  dialog->animationStartPosition = root.AddChild("Origin");

  // Shares the show timeline with the pop-in below, so the card grows while it travels.
  auto& arrival = frame.showTimeline->Add<ArrivalTrack>(frame.card);
  arrival.from = dialog->animationStartPosition;
  arrival.home = frame.card->position;
  PopIn(frame.showTimeline, frame.card);
  return dialog;
}

}  // namespace

Template<CustomModeSettingsDialog> CustomFactorsDialog() {
  return {"CustomFactorsDialog", FactorsDialog};
}

Ref<CustomModeSettings> CustomFactorsPanel(SceneObject& parent) {
  auto panel = Sized(parent.AddChild("CustomFactors"), {1100, 430})->Add<CustomModeSettings>();
  // `panel` is passed twice, as the parent of the new objects and as the form whose fields are
  // filled.
  panel->okButton = OkButton(Factors(panel, panel));
  panel->untilDestroyed += panel->okButton->clicked.Subscribe([] { PlayUiSound("right"); });
  return panel;
}

}  // namespace Content
