/*
 * Builds texts in steps, each on top of the one before: `Label` makes the sized text, `Wording`
 * adds the font for the language, `Caption` the translation and `Paragraph` the wrapping. `Label`
 * sets the whole style at once, so later steps and callers change single fields afterwards.
 */
#include "Content/Vocabulary/Labels.h"

#include "Content/Assets/SharedAsset.h"
#include "Engine/Text/LocalizedText.h"
#include "Game/Localization/TextFieldFontLocalizer.h"

namespace Content {

Ref<Text> Label(SceneObject& parent, std::string name, Vec2 box, float size, Color color) {
  auto text = Sized(parent.AddChild(std::move(name)), box)->Add<Text>();
  // A text may shrink to 55 percent: one of size 100 goes no lower than 55.
  text->style = {.size = size, .minSize = size * 0.55F};
  text->color = color;
  return text;
}

Ref<Text> Wording(SceneObject& parent, std::string name, Vec2 box, float size, Color color) {
  auto text = Label(parent, std::move(name), box, size, color);
  auto font = text->Owner().Add<TextFieldFontLocalizer>();
  font->textField = text;
  font->fontsRegistry = SharedAsset<FontsRegistry>("Fonts");
  return text;
}

Ref<Text> Caption(SceneObject& parent, LocalizedString words, Vec2 box, float size, Color color) {
  // The object is named after the translation key, which is read here before `words` is moved
  // away.
  auto text = Wording(parent, words.key, box, size, color);
  text->Owner().Add<LocalizedText>()->SetString(std::move(words));
  return text;
}

Ref<Text> Paragraph(SceneObject& parent, LocalizedString words, Vec2 box, float size, Color color) {
  auto text = Caption(parent, std::move(words), box, size, color);
  text->style.wrap = true;
  return text;
}

Ref<Text> Title(SceneObject& card, LocalizedString words) {
  // The width is read from the card now, so the card must have its final size. It leaves 60 pixels
  // on each side.
  return Pin(Caption(card, std::move(words), {card.size.x - 120, 64}, 44), Edge::Top, {0, 62});
}

Ref<Text> Outlined(Ref<Text> text, float width) {
  text->style.outline = width;
  text->style.outlineColor = Palette::Ink;
  return text;
}

}  // namespace Content
