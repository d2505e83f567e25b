/*
 * Checks typing into an input field and finding links in a text. Characters are sent through
 * Input, which passes them on only while a field is listening, so the tests tap the field first.
 * The results are read from its value, label, caret and placeholder.
 */
#include "Engine/Drawing/Camera.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/ViewSpace.h"
#include "Support/EngineTest.h"
#include "Support/Pointer.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct TextControlsTest : EngineTest {
  Ref<InputField> BuildField() {
    const auto object = Build([](SceneObject& root) {
      root.size = {200, 60};
      const auto field = root.Add<InputField>();
      field->label = root.AddChild("Label")->Add<Text>();
      field->caret = root.AddChild("Caret");
      field->caret->size = {2, 40};
      field->placeholder = root.AddChild("Placeholder");
    });
    return object->Get<InputField>();
  }

  Input& input = Input::Instance();
};

TEST_F(TextControlsTest, AFieldTakesWholeCharactersUpToItsLimit) {
  const auto field = BuildField();
  field->characterLimit = 3;
  std::vector<std::string> texts;
  const Subscription watching = field->Observe().Subscribe([&](const auto& text) { texts.push_back(text); });
  Pointer::Tap({0, 0});
  // The tab is dropped and "z" exceeds the limit. The limit counts characters, not bytes, since
  // the emoji alone takes four in UTF-8.
  input.Type("a\té😀z");
  EXPECT_FALSE(field->placeholder->IsActive());
  for (int i = 0; i < 4; ++i) input.Backspace();
  // Subscribing reports the empty text, typing reports once for the whole string, and the fourth
  // backspace finds nothing to remove and reports nothing.
  EXPECT_THAT(texts, ElementsAre("", "aé😀", "aé", "a", ""));
  EXPECT_TRUE(field->placeholder->IsActive());
}

TEST_F(TextControlsTest, AFieldListensOnlyFromATapUntilATouchElsewhereOrReturn) {
  const auto field = BuildField();
  input.Type("early");
  Pointer::Tap({0, 0});
  input.Type("1");
  Step();
  EXPECT_TRUE(field->caret->IsActive());
  // The field is 200 wide, so this tap lands outside and ends the input; the backspace after it
  // must not remove the "1".
  Pointer::Tap({300, 0});
  input.Type("late");
  input.Backspace();
  Step();
  EXPECT_FALSE(field->caret->IsActive());
  Pointer::Tap({0, 0});
  // The line break ends the input and does not become part of the value.
  input.Type("2\n");
  input.Type("late");
  Step();
  EXPECT_EQ(field->Value(), "12");
}

TEST_F(TextControlsTest, AFieldShowsTagsAsTypedAndKeepsTheEndOfALongTextInSight) {
  const auto field = BuildField();
  field->SetValue("<b>a rather long line of text</b>");
  field->Arrange();
  EXPECT_EQ(field->label->PlainText(), field->Value());
  // The field's right edge is at 100. A caret 2 wide with its centre at 99 touches it, and the
  // text ends at the caret's left side, 98.
  EXPECT_NEAR(field->caret->position.x, 99, 0.01);
  EXPECT_NEAR(field->label->Owner().position.x + field->label->InkBounds().max.x, 98, 6);
}

TEST_F(TextControlsTest, OnlyTheLinkedWordsOfATextAreALink) {
  const auto object = Build([](SceneObject& root) {
    root.position = {1200, 0};
    root.size = {400, 60};
    root.Add<Text>()->text = R"(mmmm <link="rate_game">mmmm</link>)";
    const auto camera = root.AddChild("Camera");
    // The camera ends up at 1200 - 200 = 1000, so the text appears 200 to the right of the view's
    // centre and its box spans 0 to 400.
    camera->position = {-200, 0};
    camera->Add<Camera>();
  });
  const auto linkAt = [&](float x) {
    // LinkAt expects a point in the text's own space: 250 in the view becomes 50, right of the
    // middle, where the linked word is. 390 is still inside the box but beyond the words.
    return object->Get<Text>()->LinkAt(ToView(object).Inverse().Point({x, 0}));
  };
  EXPECT_EQ(linkAt(150), std::nullopt);
  EXPECT_EQ(linkAt(250), "rate_game");
  EXPECT_EQ(linkAt(390), std::nullopt);
}

}  // namespace
}  // namespace Engine
