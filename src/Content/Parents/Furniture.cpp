/*
 * Makes the pieces that the grown-ups' screens share: buttons, a notice, an emblem, the wiring
 * from an event to a dialog, and tabs that switch between states. `Alternative` and `Tab` work as
 * a pair: the first adds a state under a machine, the second makes a toggle and links it to that
 * state. Both treat the first one made as the starting one, so tabs and states must begin with the
 * same page.
 */
#include "Content/Parents/Furniture.h"

#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Mirroring.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Game/App/StateToggle.h"
#include "Game/Infrastructure/Dialogs/ModalDialogManager.h"
#include "Game/Infrastructure/Extensions/SceneObjectExtensions.h"
#include "Game/Infrastructure/States/StateMachine.h"

namespace Content {

using SceneObjectExtensions::GetOrAddComponent;

Ref<Button> CloseButton(SceneObject& card) {
  auto button = IconButton(card, "CancelButton", "close", Face::Orange, {80, 84});
  return Mirrored(Pin(button, Edge::TopRight, {6, 6}));
}

Ref<Button> MenuButton(SceneObject& parent, std::string name, const std::string& icon, LocalizedString words,
                       Face face) {
  auto button = FaceButton(parent, std::move(name), face, {500, 84});
  auto line = At(Row(button, 18), OnFace);
  Icon(line, icon, 44, Palette::Ink);
  Caption(line, std::move(words), {380, 56}, 28)->style.align = TextAlign::Start;
  return button;
}

DialogFrame Notice(SceneObject& root, LocalizedString title, LocalizedString words) {
  const DialogFrame frame = Dialog(root, {780, 480});
  Title(frame.card, std::move(title));
  At(Paragraph(frame.card, std::move(words), {680, 150}, 28), {0, -100});
  return frame;
}

void OpensDialog(Ref<Button> button, Template<ModalDialog> dialog) {
  OpensDialog(button->Owner(), button->clicked, std::move(dialog));
}

void OpensDialog(SceneObject& host, const Event<>& opening, Template<ModalDialog> dialog) {
  // Each call adds a manager of its own, so one host can open several dialogs. The subscription is
  // kept in that manager's `untilDestroyed`, which ties its life to the manager and not to the
  // event.
  auto manager = host.Add<ModalDialogManager>();
  manager->modalDialogTemplate = std::move(dialog);
  manager->untilDestroyed += opening.Subscribe([manager] { manager->InstantiateDialogAndShowModal(); });
}

Ref<Image> Emblem(SceneObject& parent, const std::string& icon, float size, Color color) {
  auto disc = Sized(Art(parent, "ui/disc", color), Vec2(size));
  // The icon takes 0.62 of the disc, rounded to a whole size: a disc of 90 gives 55.8, so 56.
  Icon(disc, icon, glm::round(size * 0.62F));
  return disc;
}

Ref<State> Alternative(SceneObject& machine, std::string name) {
  auto state = machine.AddChild(std::move(name))->Add<State>();
  // `first` is a reference into the machine, so assigning to it sets `initialState` itself. Later
  // calls find it filled and leave it alone.
  auto& first = GetOrAddComponent<StateMachine>(machine)->initialState;
  if (!first) first = state;
  return state;
}

Ref<Toggle> Tab(SceneObject& tabs, Ref<State> page, Vec2 size) {
  auto tab = KeyToggle(tabs, page->Owner().name + "Tab", size);
  auto group = GetOrAddComponent<ToggleGroup>(tabs);
  // Asked before the tab joins the group, so the answer concerns only the earlier tabs. With none
  // of them on, this one starts on; otherwise it starts off.
  tab->SetOn(!group->FirstOn());
  group->Add(tab);

  auto link = tab->Owner().Add<StateToggle>();
  link->toggle = tab;
  link->state = std::move(page);
  return tab;
}

}  // namespace Content
