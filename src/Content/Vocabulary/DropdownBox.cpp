/*
 * Builds a field with a caption and an arrow, and gives the dropdown two templates, one for the
 * list and one for an item in it. The templates are functions that run after the field is
 * finished, so `Item` can take its width and text style from the field as it is then. A tap on the
 * field and a change of value each have their own sound.
 */
#include "Content/Vocabulary/DropdownBox.h"

#include "Content/Vocabulary/Alternatives.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Sounds.h"
#include "Game/Infrastructure/Audio/ClipPlayers.h"

namespace Content {
namespace {

// Used for the items and for the height of the list, which must agree for the list to end halfway
// through an item.
constexpr float ItemHeight = 60;
constexpr float Padding = 14;

// The height comes to 7.5 items of 60 plus 14 of padding at both ends, 478 in all. The view is
// inset by the same padding.
Ref<ScrollView> List(SceneObject& root, float width) {
  // Half an item shows that there are more.
  root.size = {width, 7.5F * ItemHeight + 2 * Padding};
  Stretch(Slab(root, "field"));
  FadeIn(Entrance(root), root, 0, 0.12F);
  auto view = Stretch(root.AddChild("View"), Vec2(Padding))->Add<ScrollView>();
  view->content = Column(view, 0);
  return view;
}

Ref<Toggle> Item(SceneObject& root, const Dropdown& box) {
  // As wide as the inside of the list: a box of 300 gives items of 272.
  root.size = {box.Owner().size.x - 2 * Padding, ItemHeight};
  auto item = root.Add<Toggle>();
  auto mark = Stretch(Slab(root, "rounded-small", {}, Palette::Yellow), {0, 2});
  item->untilDestroyed += item->Observe().Subscribe([mark](bool on) { mark->SetEnabled(on); });
  // Replaces the style that `Label` has just set, so that options look like the caption.
  Label(root, "Option", root.size - Vec2(20, 8), 28)->style = box.caption->style;
  return item;
}

}  // namespace

Ref<Dropdown> DropdownBox(SceneObject& parent, std::string name, Vec2 size) {
  auto box = Sized(parent.AddChild(std::move(name)), size)->Add<Dropdown>();
  Stretch(Slab(box, "field"));
  // One arrow for each writing direction, at opposite ends; only the fitting one is shown.
  const auto [fromLeft, fromRight] = ByWritingDirection(box);
  Pin(Icon(fromLeft, "down", 36, Palette::Blue), Edge::Right, {36, 0});
  Pin(Icon(fromRight, "down", 36, Palette::Blue), Edge::Left, {36, 0});
  // The 112 pixels are taken off for both ends together, which keeps the caption clear of the
  // arrow on whichever side it is.
  box->caption = Label(box, "Chosen", size - Vec2(112, 12), 28);
  box->listTemplate = {"List", [size](SceneObject& root) { return List(root, size.x); }};
  box->itemTemplate = {"Item", [box](SceneObject& root) { return Item(root, box); }};
  auto tap = box->Owner().Add<PlayAudioClipOnPointerDown>();
  tap->touchableObject = box;
  tap->audioSource = Speaker(box, Bus::Ui);
  tap->clip = "tap";
  box->untilDestroyed += box->valueChanged.Subscribe([](int) { PlayUiSound("pop"); });
  return box;
}

}  // namespace Content
