/*
 * Builds three ways to answer a problem: four options to choose from, a keypad in rows and a
 * square keypad. Each is a state of one machine under the card, and they share one problems
 * display. AddInputMethods hands them to the panel and makes the choices the first state. The
 * keypads differ in layout only, and both are put together from DigitKey and AddDeleteAndEnter.
 */
#include "Content/TaskPanel/InputMethods.h"

#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Motion.h"
#include "Game/Infrastructure/States/StateMachine.h"

namespace Content {
namespace {

// Puts the state and the method on the same object, so that the state of a method can be looked up
// from its owner, as AddInputMethods does.
template <class Method>
Ref<Method> InputMethod(SceneObject& machine, std::string name, Ref<ProblemsDisplay> display) {
  auto object = machine.AddChild(std::move(name));
  object->Add<State>();
  auto method = object->Add<Method>();
  method->display = std::move(display);
  return method;
}

Ref<OptionButton> Option(SceneObject& parent) {
  auto button = BareButton(parent, "Option", {240, 116});
  auto option = button->Owner().Add<OptionButton>();
  option->button = button;
  option->buttomImage = Stretch(Slab(button, "button-yellow"));
  option->activeSprite = PictureOf(Face::Yellow);
  option->nonActiveSprite = PictureOf(Face::Grey);
  option->label = At(Label(button, "Number", {200, 104}, 64), OnFace);
  // The label softens with a wrong answer and gets its ink back when the signal comes with false.
  // The subscription lasts as long as the option.
  option->untilDestroyed += option->wrongAnswerSelected.Subscribe(
      [label = option->label](bool wrong) { label->color = wrong ? Palette::SoftInk : Palette::Ink; });
  return option;
}

/// Ducks while the problem is typed, and springs back at `time`, just before it can be tapped.
void Duck(TimelinePlayer& timeline, SceneObject& seat, float time) {
  // `time` must lie after 0.1, when the shrinking ends. The scale is read while the timeline is
  // built, so the seat needs its final size before this call. An option with 0.5 is back in full
  // at 0.72.
  const Vec2 small(0.84F);
  timeline.Add<ScaleTrack>(seat)
      .Key(0, seat.scale)
      .Key(0.1F, small, Ease::Out)
      .Key(time, small)
      .Key(time + 0.22F, seat.scale, Ease::OutBack);
}

Ref<ChoiceSelectionTaskPanel> Choices(SceneObject& machine, Ref<ProblemsDisplay> display) {
  auto choices = InputMethod<ChoiceSelectionTaskPanel>(machine, "Choices", std::move(display));
  auto grid = Grid(choices, 2, {254, 126});
  auto deal = Timeline(choices);
  // The options spring back 0.06 seconds apart, in the order in which they are dealt into the
  // grid.
  for (const float time : {0.5F, 0.56F, 0.62F, 0.68F}) {
    auto seat = grid->AddChild("Seat");
    choices->optionButtons.push_back(Option(seat));
    Duck(deal, seat, time);
  }
  // One timeline holds the four ducks, so playing it for a new problem moves all the options
  // together.
  choices->untilDestroyed += choices->problemPosed.Subscribe([deal] { deal->Play(); });
  return choices;
}

/// A keypad has three rows; `row` counts from the top.
template <class T>
Ref<T> InRow(Ref<T> key, int row, float x) {
  // Rows 0, 1 and 2 lie at 90, 0 and -90.
  return At(key, {x, 90 * (1 - row)});
}

Ref<Button> DigitKey(KeyboardInputTaskPanel& keypad, int digit, float width) {
  auto key = FaceButton(keypad.Owner(), std::to_string(digit), Face::Yellow, {width, 86});
  // The keys rest at every new problem, which should not look like a fault.
  key->disabledColor = Palette::White.WithAlpha(0.55F);
  At(Label(key, "Digit", {width - 20, 84}, 50), OnFace)->text = std::to_string(digit);
  // The list grows in the order of the calls. Both keypads ask for 1 to 9 and then 0, so the zero
  // comes last in either.
  return keypad.digitButtons.emplace_back(key);
}

void AddDeleteAndEnter(KeyboardInputTaskPanel& keypad, float width) {
  keypad.deleteButton = IconButton(keypad.Owner(), "DeleteButton", "delete", Face::Orange, {width, 86});
  keypad.enterButton = IconButton(keypad.Owner(), "EnterButton", "check", Face::Green, {width, 86});
}

/// The digits in two rows of five, over a wide delete and enter.
Ref<KeyboardInputTaskPanel> RowsKeypad(SceneObject& machine, Ref<ProblemsDisplay> display) {
  auto keypad = InputMethod<KeyboardInputTaskPanel>(machine, "Keypad", std::move(display));
  // The remainder puts the zero after the nine: i = 9 gives digit 0 in row 1, at 104 * 2 = 208.
  // Keys 98 wide leave gaps of 6 and span -257 to 257, and so do delete and enter below.
  for (int i = 0; i < 10; ++i) InRow(DigitKey(keypad, (i + 1) % 10, 98), i / 5, 104.F * (i % 5 - 2));
  AddDeleteAndEnter(keypad, 254);
  InRow(keypad->deleteButton, 2, -130);
  InRow(keypad->enterButton, 2, 130);
  return keypad;
}

/// One to nine in a square, as on a telephone, beside a column of delete, zero and enter.
Ref<KeyboardInputTaskPanel> SquareKeypad(SceneObject& machine, Ref<ProblemsDisplay> display) {
  constexpr float Width = 124;
  constexpr float Side = 195;
  auto keypad = InputMethod<KeyboardInputTaskPanel>(machine, "NewKeypad", std::move(display));
  // The three columns lie at -195, -65 and 65, which leaves 195 for the fourth. The 6, with i = 5,
  // goes to row 1 at 65.
  for (int i = 0; i < 9; ++i) InRow(DigitKey(keypad, i + 1, Width), i / 3, 130.F * (i % 3) - Side);
  AddDeleteAndEnter(keypad, Width);
  InRow(keypad->deleteButton, 0, Side);
  InRow(DigitKey(keypad, 0, Width), 1, Side);
  InRow(keypad->enterButton, 2, Side);
  return keypad;
}

}  // namespace

void AddInputMethods(TaskPanel& panel, SceneObject& card, Ref<ProblemsDisplay> display) {
  auto machine = At(card.AddChild("InputMethods"), {0, -144})->Add<StateMachine>();
  panel.choiceInput = Choices(machine, display);
  panel.keyboardInput = RowsKeypad(machine, display);
  panel.newKeyboardInput = SquareKeypad(machine, display);
  // Has to follow the call to Choices, which creates this state.
  machine->initialState = panel.choiceInput->Owner().Get<State>();
}

}  // namespace Content
