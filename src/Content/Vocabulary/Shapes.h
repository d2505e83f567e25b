#pragma once

#include <string>

#include "Content/Vocabulary/Placement.h"
#include "Engine/Drawing/Image.h"
#include "Engine/Drawing/SpriteRenderer.h"

namespace Content {

/// Puts an object on the screen, as large as the window.
void MakeScreen(SceneObject& object, Layer layer);
Ref<SceneObject> Screen(SceneObject& parent, std::string name, Layer layer = Layer::Controls);

/// A picture at its own size.
Ref<Image> Art(SceneObject& parent, Picture picture, Color tint = {});
/// A picture of `pictures/rooms` that fills the window from 4:3 to 21:9, with the pieces around it that
/// windows of other shapes see: "name-above", "name-below", "name-left" and "name-right".
Ref<Image> Backdrop(SceneObject& parent, const std::string& name);
/// A white icon of `pictures/icons`.
Ref<Image> Icon(SceneObject& parent, const std::string& name, float size = 64, Color tint = {});
/// A picture that stands on its object's position.
Ref<SpriteRenderer> Prop(SceneObject& parent, Picture picture);

/// A nine-slice picture of `pictures/ui`, such as "pill", "board" or "rounded", stretched to any size.
Ref<Image> Slab(SceneObject& parent, const std::string& name, Vec2 size = {}, Color tint = {});
/// A sheet of paper that touches do not pass through.
Ref<SceneObject> Card(SceneObject& parent, Vec2 size);
/// Dims all that is behind its parent.
Ref<Image> Shade(SceneObject& parent, float darkness = 0.6F);

/// These line their children up. A row runs from the right in a language that is written that way.
Ref<SceneObject> Row(SceneObject& parent, float spacing = 20);
Ref<SceneObject> Column(SceneObject& parent, float spacing = 20);
Ref<SceneObject> Grid(SceneObject& parent, int columns, Vec2 pitch);

}  // namespace Content
