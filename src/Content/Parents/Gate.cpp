/*
 * Builds the gate before the parents' section: a dialog with two panels, one that asks for a sum
 * and one that asks for a year of birth, and the button that leads through it. `ParentsButton`
 * passes its navigation a loader that joins the gate's template to the ordinary scene loader.
 * `GatePanel` gives each panel its locale, answer display, close button and keypad, and the
 * question is added afterwards. `BuildGate` then hands the panels' locale states to the guard.
 */
#include "Content/Parents/Gate.h"

#include "Content/Assets/Scenes.h"
#include "Content/Parents/Furniture.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Mirroring.h"
#include "Content/Vocabulary/Navigation.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Game/App/Gate/ParentGatePanels.h"
#include "Game/Player/GameState.h"

namespace Content {
namespace {

/// Dark enough for the pure red of a wrong answer.
constexpr Color DisplayColor = Color::Hex(0x17152e);

/// The question comes first, and the keypad beside it.
template <class T>
Ref<T> OnQuestionSide(Ref<T> thing, float y) {
  return Mirrored(At(thing, {-195, y}));
}

DigitButton Key(SceneObject& keypad, int digit) {
  auto key = FaceButton(keypad, std::to_string(digit), Face::Yellow, {100, 96});
  At(Label(key, "Digit", {80, 84}, 50), OnFace)->text = std::to_string(digit);
  return {key, digit};
}

void Keypad(ParentGatePanelBase& panel) {
  // The keypad stands at 235 and the question side at -195, and both go through `Mirrored`. Moving
  // one without the other can make them overlap.
  auto keypad = Mirrored(At(Grid(panel.Owner(), 3, {110, 106}), {235, -4}));
  // The grid is three wide and fills in the order of its children: 1 to 9 take three rows, then
  // the empty "Gap", 0 and the delete button take the fourth. Without the gap, 0 would slip into
  // the first column. The list ends with 0, so an index is not its digit: index 0 holds 1 and
  // index 9 holds 0. That is why each entry carries its digit.
  for (int digit = 1; digit <= 9; ++digit) panel.digitButtons.push_back(Key(keypad, digit));
  keypad->AddChild("Gap");
  panel.digitButtons.push_back(Key(keypad, 0));
  panel.deleteButton = IconButton(keypad, "DeleteButton", "delete", Face::Blue, {100, 96});
}

// `Panel` has to derive from `ParentGatePanelBase`, because `Keypad` takes it as one. The object
// starts hidden, and its `LocalizationState` is what the callers fetch and return, so it must be
// added here.
template <class Panel>
Ref<Panel> GatePanel(SceneObject& card, std::string name, Locale locale) {
  auto object = Hidden(Stretch(card.AddChild(std::move(name))));
  object->Add<LocalizationState>()->locale = std::move(locale);

  auto panel = object->Add<Panel>();
  auto window = OnQuestionSide(Slab(object, "rounded", {240, 88}, DisplayColor), -136);
  panel->display = Label(window, "GateAnswer", {220, 84}, 60, Palette::White);
  panel->closeButton = CloseButton(object);
  Keypad(panel);
  return panel;
}

Ref<LocalizationState> SumPanel(SceneObject& card) {
  auto panel = GatePanel<ParentGatePanelAdditionChallenge>(card, "Sum", {"en"});
  panel->titleTextComponent =
      OnQuestionSide(Label(panel, "GateQuestion", {360, 90}, 60, Palette::White), -36);
  // Read once, as the panel is built, so this line does not follow a later change of the numbers'
  // format.
  panel->titleTextComponent->rightToLeft = GameState::UsesEastArabicNumbers();
  return panel->Owner().Get<LocalizationState>();
}

Ref<LocalizationState> YearOfBirthPanel(SceneObject& card) {
  auto panel = GatePanel<ParentGatePanelDefault>(card, "YearOfBirth", {"ja"});
  OnQuestionSide(Named(Paragraph(panel, {"gate.yearOfBirth"}, {360, 90}, 32, Palette::White), "GateQuestion"),
                 -36);
  return panel->Owner().Get<LocalizationState>();
}

Ref<ParentGateScenesGuard> BuildGate(SceneObject& root) {
  const DialogFrame frame = Dialog(root, {900, 520}, Layer::Gate);
  auto heading = OnQuestionSide(Row(frame.card, 12), 186);
  Icon(heading, "lock", 56, Palette::Blue);
  Caption(heading, {"gate.title"}, {350, 64}, 42)->style.align = TextAlign::Start;
  OnQuestionSide(Paragraph(frame.card, {"gate.hint"}, {420, 96}, 28), 94);
  OnQuestionSide(Slab(frame.card, "board", {420, 246}), -90);

  auto guard = Framed<ParentGateScenesGuard>(root, frame);
  guard->defaultPanelState = SumPanel(frame.card);
  // The sum panel is listed again by reference, not built twice, so the default is also one of the
  // states. Its locale is "en", and the other panel's is "ja".
  guard->panelStates = {guard->defaultPanelState, YearOfBirthPanel(frame.card)};
  return guard;
}

Ref<SceneLoader> ProtectedLoader() {
  return Lazy([] {
    auto loader = Asset::Create<ProtectedSceneLoaderAsset>("ProtectedSceneLoader");
    loader->protectedSceneGuardTemplate = Gate();
    loader->loader = Scenes::Loader();
    return loader;
  });
}

}  // namespace

Template<ParentGateScenesGuard> Gate() {
  return {"ParentGate", BuildGate};
}

void ParentsButton(SceneObject& screen) {
  auto button = Mirrored(Pin(IconButton(screen, "ParentsButton", "parents"), Edge::TopRight, {66, 65}));
  LeadsTo(button, Scenes::Parents, ProtectedLoader());
}

}  // namespace Content
