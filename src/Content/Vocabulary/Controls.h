#pragma once

#include <string>

#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Shapes.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Toggle.h"
#include "Game/Infrastructure/Variables/Variable.h"

namespace Content {

/// The colour of a button's face: yellow answers, green goes on, blue navigates.
enum class Face { Yellow, Green, Blue, Grey, Orange, Purple, Teal, Red, Paper };

Picture PictureOf(Face face);

/// Where the middle of a face is, above its lip.
inline const Vec2 OnFace{0, 4};

/// A button with no looks of its own, which sinks and sounds under the finger.
Ref<Button> BareButton(SceneObject& parent, std::string name, Vec2 size);
/// A button with an empty face, its child "Face", which turns grey while the button is not interactable.
Ref<Button> FaceButton(SceneObject& parent, std::string name, Face face, Vec2 size);
Ref<Button> IconButton(SceneObject& parent, std::string name, const std::string& icon, Face face = Face::Blue,
                       Vec2 size = {88, 94});
Ref<Button> TextButton(SceneObject& parent, std::string name, LocalizedString words, Face face = Face::Blue,
                       Vec2 size = {300, 84});

Ref<Button> OkButton(SceneObject& parent);
Ref<Button> CancelButton(SceneObject& parent);
Ref<Button> ProceedButton(SceneObject& parent);
/// In the top left corner of its parent.
Ref<Button> BackButton(SceneObject& parent, Vec2 inset = {66, 65});

/// A toggle with no looks of its own, which sinks and sounds under the finger.
Ref<Toggle> BareToggle(SceneObject& parent, std::string name, Vec2 size);
/// Makes `image` show one picture while the toggle is on and another while it is off.
void ShowState(Toggle& toggle, Ref<Image> image, Picture on, Picture off);
/// Ties a toggle to a variable, both ways.
void Switching(Ref<Toggle> toggle, Ref<GlobalBoolVariable> variable);
/// A toggle that looks like a key: paper while off, coloured while on.
Ref<Toggle> KeyToggle(SceneObject& parent, std::string name, Vec2 size, Face on = Face::Yellow);
/// A line with a "switch", "radio" or "check" mark and its words, all of which can be tapped.
Ref<Toggle> LabelledToggle(SceneObject& parent, std::string name, const std::string& mark,
                           LocalizedString words, Vec2 size);

}  // namespace Content
