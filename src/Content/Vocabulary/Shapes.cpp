/*
 * Builds the basic visible pieces of a scene, each as a new child of the parent it is given. Art
 * is the root of the user interface pictures: backdrops, icons, slabs and shades start from it and
 * then change its size, place or name. Prop makes a sprite in the world instead, and the layouts
 * only arrange what is added to them later.
 */
#include "Content/Vocabulary/Shapes.h"

#include "Engine/Drawing/Canvas.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/PointerTarget.h"

namespace Content {

void MakeScreen(SceneObject& object, Layer layer) {
  // The order of the enumerators is the stacking order, from 0 for Controls to 7 for Diagnostics,
  // so moving one restacks the screens.
  object.Add<Canvas>()->sortingOrder = static_cast<int>(layer);
}

Ref<SceneObject> Screen(SceneObject& parent, std::string name, Layer layer) {
  auto screen = parent.AddChild(std::move(name));
  MakeScreen(screen, layer);
  return screen;
}

Ref<Image> Art(SceneObject& parent, Picture picture, Color tint) {
  auto image = parent.AddChild("Art")->Add<Image>();
  image->sprite = picture;
  image->color = tint;
  // Comes after the sprite is set, since the size is taken from it. Backdrop reckons with this
  // size, while Icon and Slab replace it.
  image->SetNativeSize();
  return image;
}

Ref<Image> Backdrop(SceneObject& parent, const std::string& name) {
  const std::string path = "rooms/" + name;
  auto backdrop = Art(parent, path);
  const std::pair<const char*, Vec2> pieces[]{
      {"-above", {0, 1}}, {"-below", {0, -1}}, {"-left", {-1, 0}}, {"-right", {1, 0}}};
  for (const auto& [suffix, side] : pieces) {
    auto piece = Art(backdrop, path + suffix);
    // Half of both sizes brings the two edges together: beside a backdrop 1000 high, an "-above"
    // piece 200 high has its centre 600 up. The zero in `side` keeps it centred along the other
    // axis.
    At(piece, side * (backdrop->Owner().size + piece->Owner().size) / 2.F);
  }
  return backdrop;
}

Ref<Image> Icon(SceneObject& parent, const std::string& name, float size, Color tint) {
  return Sized(Art(parent, "icons/" + name, tint), Vec2(size));
}

Ref<SpriteRenderer> Prop(SceneObject& parent, Picture picture) {
  auto renderer = parent.AddChild("Prop")->Add<SpriteRenderer>();
  renderer->sprite = picture;
  renderer->pivot = Edge::Bottom;
  return renderer;
}

// The border is reckoned from the picture, not from `size`: a picture 64 wide gets 31, which
// leaves the 2 middle pixels to stretch.
Ref<Image> Slab(SceneObject& parent, const std::string& name, Vec2 size, Color tint) {
  auto slab = Sized(Art(parent, "ui/" + name, tint), size);
  // Every nine-slice picture is a square that is plain along its two middle rows and columns.
  slab->border = slab->sprite.Size().x / 2 - 1;
  return slab;
}

// The negative margin makes the picture 10 taller than the card, and the shift lowers it by 5. The
// top edges therefore stay level and the shadow reaches 10 below.
Ref<SceneObject> Card(SceneObject& parent, Vec2 size) {
  auto card = Sized(parent.AddChild("Card"), size);
  card->Add<PointerTarget>();
  // The picture's drop shadow hangs below the card's rectangle.
  At(Stretch(Slab(card, "card"), {0, -5}), {0, -5});
  return card;
}

Ref<Image> Shade(SceneObject& parent, float darkness) {
  return Stretch(Named(Art(parent, "ui/white", Palette::Ink.WithAlpha(darkness)), "Background"));
}

Ref<SceneObject> Row(SceneObject& parent, float spacing) {
  auto layout = parent.AddChild("Row")->Add<LinearLayout>();
  layout->spacing = spacing;
  layout->followsWritingDirection = true;
  return layout->Owner();
}

Ref<SceneObject> Column(SceneObject& parent, float spacing) {
  auto layout = parent.AddChild("Column")->Add<LinearLayout>();
  layout->axis = Axis::Vertical;
  layout->spacing = spacing;
  return layout->Owner();
}

Ref<SceneObject> Grid(SceneObject& parent, int columns, Vec2 pitch) {
  auto layout = parent.AddChild("Grid")->Add<GridLayout>();
  layout->columns = columns;
  layout->pitch = pitch;
  return layout->Owner();
}

}  // namespace Content
