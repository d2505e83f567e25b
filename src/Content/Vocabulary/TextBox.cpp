/*
 * Assembles an input field from a slab, a hint, the typed text and a caret, and hands the last
 * three to the field, which works them.
 */
#include "Content/Vocabulary/TextBox.h"

#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Engine/Drawing/RectMask.h"

namespace Content {

Ref<InputField> TextBox(SceneObject& parent, std::string name, Vec2 size, LocalizedString hint) {
  auto field = Sized(parent.AddChild(std::move(name)), size)->Add<InputField>();
  Stretch(Slab(field, "field"));

  // The mask cuts off a line that is too long before it reaches the slab's rim. A field of 400 by
  // 60 gets a window of 356 by 44.
  auto window = Stretch(field->Owner().AddChild("Window"), {22, 8});
  window->Add<RectMask>();
  field->placeholder = Stretch(Caption(window, std::move(hint), {}, 30, Palette::SoftInk))->Owner();
  field->label = Label(window, "Typed", {}, 32);
  field->caret = Sized(Art(window, "ui/white", Palette::Blue), {3, 38})->Owner();
  return field;
}

}  // namespace Content
