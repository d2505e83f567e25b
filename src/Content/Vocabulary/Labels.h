#pragma once

#include <string>

#include "Content/Vocabulary/Placement.h"
#include "Engine/Locale/LocalizedString.h"
#include "Engine/Text/Text.h"

// All of these shrink their text when it would not fit its box.

namespace Content {

/// One line that the game fills in, such as a number.
Ref<Text> Label(SceneObject& parent, std::string name, Vec2 box, float size, Color color = Palette::Ink);
/// One line of words that the game fills in, in the font of the language.
Ref<Text> Wording(SceneObject& parent, std::string name, Vec2 box, float size, Color color = Palette::Ink);
/// One translated line: `Caption(card, {"album.title"}, {400, 50})`.
Ref<Text> Caption(SceneObject& parent, LocalizedString words, Vec2 box, float size = 32,
                  Color color = Palette::Ink);
/// Translated text that wraps.
Ref<Text> Paragraph(SceneObject& parent, LocalizedString words, Vec2 box, float size = 32,
                    Color color = Palette::Ink);
/// The heading at the top of a card.
Ref<Text> Title(SceneObject& card, LocalizedString words);

/// Gives a text an outline in ink, so that it can stand on scenery.
Ref<Text> Outlined(Ref<Text> text, float width = 5);

}  // namespace Content
