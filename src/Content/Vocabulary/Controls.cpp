/*
 * Builds buttons and toggles in layers. `Pressable` gives a control its size, its sinking and its
 * tap sound; the bare controls are just that, `FaceButton` adds coloured slabs, and the icon and
 * text buttons put their content on top. The named buttons only choose an icon, a face and a size.
 * Subscriptions are tied to the life of the object they act on, so callers have nothing to
 * release.
 */
#include "Content/Vocabulary/Controls.h"

#include <array>

#include "Content/Vocabulary/Mirroring.h"
#include "Content/Vocabulary/Sounds.h"
#include "Game/Infrastructure/Bindings/BoolBindings.h"
#include "Game/Infrastructure/Ui/ButtonEffects.h"

namespace Content {
namespace {

// `Names` must keep the order of `Face`, whose value is the index: `Face::Grey` is 3 and gives
// "button-grey". A face added to the enum without a name makes `at` throw.
std::string SlabName(Face face) {
  static constexpr std::array Names{"yellow", "green", "blue", "grey", "orange",
                                    "purple", "teal",  "red",  "paper"};
  return std::string("button-") + Names.at(static_cast<std::size_t>(face));
}

// Shared by buttons and toggles. The callback reads `interactable` at each press, so a control
// that has been disabled since it was made stays silent.
template <class Control>
Ref<Control> Pressable(SceneObject& parent, std::string name, Vec2 size) {
  auto control = Sized(parent.AddChild(std::move(name)), size)->Add<Control>();
  control->Owner().template Add<SelectablePointerDownScaleEffect>()->selectable = control;
  control->untilDestroyed += control->pointerDown.Subscribe([control](Vec2) {
    if (control->interactable) PlayUiSound("tap");
  });
  return control;
}

/// For an icon button whose arrow means "back" or "on".
Ref<Button> WithTurningArrow(Ref<Button> button) {
  // Takes the last child to be the icon, which holds straight after `IconButton`. Anything added
  // to the button before this call would be flipped instead.
  Flipped(button->Owner().Children().back());
  return button;
}

}  // namespace

Picture PictureOf(Face face) {
  return "ui/" + SlabName(face);
}

Ref<Button> BareButton(SceneObject& parent, std::string name, Vec2 size) {
  return Pressable<Button>(parent, std::move(name), size);
}

// Lays a grey slab beneath the coloured one and lets `ButtonImage` tint only the upper.
Ref<Button> FaceButton(SceneObject& parent, std::string name, Face face, Vec2 size) {
  auto button = BareButton(parent, std::move(name), size);
  // While disabled, the coloured face becomes fully transparent and the grey slab shows through. A
  // caller that sets plain white here, as the task panel does for its back button, keeps the
  // colour instead.
  button->disabledColor = Palette::White.WithAlpha(0);
  Stretch(Slab(button, SlabName(Face::Grey)));

  auto tint = button->Owner().Add<ButtonImage>();
  tint->button = button;
  tint->image = Named(Stretch(Slab(button, SlabName(face))), "Face");
  return button;
}

Ref<Button> IconButton(SceneObject& parent, std::string name, const std::string& icon, Face face, Vec2 size) {
  auto button = FaceButton(parent, std::move(name), face, size);
  const Color color = face == Face::Paper ? Palette::Ink : Palette::White;
  // The icon takes 68 percent of the shorter side in whole pixels: the default 88 by 94 gives
  // 59.84, so 60.
  At(Icon(button, icon, glm::round(glm::min(size.x, size.y) * 0.68F), color), OnFace);
  return button;
}

Ref<Button> TextButton(SceneObject& parent, std::string name, LocalizedString words, Face face, Vec2 size) {
  auto button = FaceButton(parent, std::move(name), face, size);
  // Leaves 22 pixels free at each side and 11 above and below. The text is at most 32 high: a
  // height of 84 would give 33.6 and is capped, while 60 gives 24.
  At(Paragraph(button, std::move(words), size - Vec2(44, 22), glm::min(32.F, size.y * 0.4F)), OnFace);
  return button;
}

Ref<Button> OkButton(SceneObject& parent) {
  return IconButton(parent, "OkButton", "check", Face::Green, {200, 96});
}

Ref<Button> CancelButton(SceneObject& parent) {
  return IconButton(parent, "CancelButton", "close", Face::Orange, {200, 96});
}

Ref<Button> ProceedButton(SceneObject& parent) {
  return WithTurningArrow(IconButton(parent, "ProceedButton", "next", Face::Green, {226, 104}));
}

Ref<Button> BackButton(SceneObject& parent, Vec2 inset) {
  // `Mirrored` goes outside `Pin` because it reverses the anchors and position that `Pin` has set.
  // The arrow is turned separately, as moving to the other corner leaves the looks alone.
  return Mirrored(Pin(WithTurningArrow(IconButton(parent, "BackButton", "back")), Edge::TopLeft, inset));
}

Ref<Toggle> BareToggle(SceneObject& parent, std::string name, Vec2 size) {
  return Pressable<Toggle>(parent, std::move(name), size);
}

void ShowState(Toggle& toggle, Ref<Image> image, Picture on, Picture off) {
  // The image keeps the subscription, not the toggle, because it is the image that the callback
  // writes to.
  image->untilDestroyed += toggle.Observe().Subscribe([=](bool isOn) { image->sprite = isOn ? on : off; });
}

void Switching(Ref<Toggle> toggle, Ref<GlobalBoolVariable> variable) {
  auto binding = toggle->Owner().Add<BindToggleToVariable>();
  binding->toggle = std::move(toggle);
  binding->variable = std::move(variable);
}

// The slab starts with the "on" picture, and `ShowState` swaps the whole picture rather than
// tinting it.
Ref<Toggle> KeyToggle(SceneObject& parent, std::string name, Vec2 size, Face on) {
  auto toggle = BareToggle(parent, std::move(name), size);
  ShowState(toggle, Stretch(Slab(toggle, SlabName(on))), PictureOf(on), PictureOf(Face::Paper));
  return toggle;
}

Ref<Toggle> LabelledToggle(SceneObject& parent, std::string name, const std::string& mark,
                           LocalizedString words, Vec2 size) {
  constexpr float Gap = 16;
  auto toggle = BareToggle(parent, std::move(name), size);
  auto line = Row(toggle, Gap);
  auto image = Flipped(Art(line, "ui/" + mark + "-on"));
  ShowState(toggle, image, image->sprite, "ui/" + mark + "-off");
  // The words get what the mark and the gap leave: a mark 60 wide in a line of 400 leaves 324. The
  // width is not measured again when the toggle changes, so both pictures of a mark need the same
  // width.
  const Vec2 rest = size - Vec2(image->sprite.Size().x + Gap, 0);
  Paragraph(line, std::move(words), rest, 28)->style.align = TextAlign::Start;
  return toggle;
}

}  // namespace Content
