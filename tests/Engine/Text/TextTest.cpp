/*
 * Checks how Text turns a string into drawn glyphs: markup, tinting, sizing, wrapping, fonts,
 * writing direction, digits and links. Most tests build a label in a box, change a setting or the
 * locale, and read back its measures or plain text. Where only the look counts, Pixels paints the
 * draw commands into one grid and LookAlike compares two of them. Locale and digit form are shared
 * settings, so they also reach labels that already exist.
 */
#include "Engine/Core/Slots.h"
#include "Engine/Locale/Localization.h"
#include "Engine/Services/Assets.h"
#include "Engine/Text/Digits.h"
#include "Engine/Text/FontLibrary.h"
#include "Engine/Text/LocalizedText.h"
#include "Engine/Text/Text.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

using Source = std::shared_ptr<const IBitmapSource>;

class TextTest : public EngineTest {
 protected:
  Ref<Text> Label(std::string text, TextStyle style = {}, Vec2 box = {600, 100}) {
    const auto label = Build([&](SceneObject& object) { object.size = box; })->Add<Text>();
    label->text = std::move(text);
    label->style = style;
    return label;
  }

  Ref<Text> RightToLeftLabel(std::string text) {
    const auto label = Label(std::move(text));
    label->rightToLeft = true;
    return label;
  }

  static std::vector<DrawCommand> Drawn(const Ref<Text>& label) {
    DrawList list;
    label->Draw({}, list);
    return list.commands;
  }

  // Comparing these pointers tells whether a label kept its bitmap source or made a new one.
  static Source SourceOf(const Ref<Text>& label) { return std::get<Source>(Drawn(label).at(0).source); }

  /// The opacity of each pixel, with all the label's commands painted into its box.
  static std::vector<int> Pixels(const Ref<Text>& label) {
    const Rect box = label->Owner().LocalRect();
    const glm::ivec2 size = box.Size();
    std::vector<int> pixels(static_cast<std::size_t>(size.x) * size.y);
    for (const DrawCommand& command : Drawn(label)) {
      const glm::ivec2 part = command.rect.Size();
      // Label coordinates grow upwards and pixel rows downwards, hence the subtraction from the
      // top. In a box reaching up to 50, a command whose top is at 20 starts at row 30.
      const glm::ivec2 at(command.rect.min.x - box.min.x, box.max.y - command.rect.max.y);
      const Bitmap bitmap = std::get<Source>(command.source)->Rasterize(part.x, part.y);
      for (int i = 0; i < part.x * part.y; ++i) {
        // The fourth byte of a pixel is its opacity. Overlapping commands add up, so a sum can
        // exceed 255.
        pixels.at((at.y + i / part.x) * size.x + at.x + i % part.x) += bitmap.pixels[i * 4 + 3];
      }
    }
    return pixels;
  }

  static bool LookAlike(const std::vector<int>& a, const std::vector<int>& b) {
    // Two blank pictures do not count as alike; otherwise a text that drew nothing could pass. The
    // lists must not be empty.
    return std::ranges::max(a) > 0 &&
           std::ranges::equal(a, b, [](int x, int y) { return std::abs(x - y) < 16; });
  }

  static void Select(std::string code) { Localization::Instance().SelectLocale({std::move(code)}); }
};

TEST_F(TextTest, MarkupIsHiddenAndAnythingMalformedIsShown) {
  EXPECT_EQ(Label("<b>a</b><color=#ff0000>b</color><alpha=#80><link=\"x\">c</link>")->PlainText(), "abc");
  // The first "<" begins no valid tag and stays visible, while the "<b>" right after it is still
  // read as a tag.
  EXPECT_EQ(Label("1 <<b>2")->PlainText(), "1 <2");
  EXPECT_EQ(Label("<b>a</b>", {.markup = false})->PlainText(), "<b>a</b>");
  for (const std::string text :
       {"", "\n\n", "<", "<>", "</>", "<b", "</b></color></link>", "<i>", "<alpha=#f>", "<alpha=#-1>",
        "<color=#12345g>", "<link=\">", "<link=x>", "\u200c"}) {
    const auto label = Label(text, {.wrap = true});
    EXPECT_EQ(label->PlainText(), text);
    // The result is ignored: drawing malformed or empty text merely has to finish without
    // throwing.
    Pixels(label);
  }
  // The stray byte and the cut-off two-byte sequence each become one replacement character.
  EXPECT_EQ(Label("a\xff<b>\xe2\x82")->PlainText(), "a\ufffd\ufffd");
}

TEST_F(TextTest, ColourIsOnlyATintAndOutlinesLieUnderneath) {
  const Color red = Color::Hex(0xff0000);
  const Color green = Color::Hex(0x00ff00);
  const Color blue = Color::Hex(0x0000ff);
  const auto label = Label("a<color=#ff0000>b<alpha=#00>c", {.outline = 4, .outlineColor = blue});
  // Holding this pointer keeps the old source alive, so a new one cannot turn up at the same
  // address and look equal.
  const Source before = SourceOf(label);
  label->color = green.WithAlpha(0.5F);

  std::vector<Color> tints;
  for (const DrawCommand& command : Drawn(label)) tints.push_back(command.tint);
  // Both outlines come before both fills, and "c" at zero opacity draws neither. The label's
  // colour fills only "a", which has no colour tag, but its opacity of 0.5 applies to every
  // command.
  EXPECT_THAT(tints, testing::ElementsAre(blue.WithAlpha(0.5F), blue.WithAlpha(0.5F), green.WithAlpha(0.5F),
                                          red.WithAlpha(0.5F)));
  EXPECT_EQ(SourceOf(label), before);
  label->Owner().size.x += 10;
  EXPECT_NE(SourceOf(label), before);
}

TEST_F(TextTest, DigitsAreCentredAndFitTheirPreferredSize) {
  const auto label = Label("88", {.size = 100});
  label->Owner().size = label->PreferredSize();
  // The line height is 1.2 times the font size of 100, so a box one unit lower no longer fits.
  EXPECT_FLOAT_EQ(label->PreferredSize().y, 120);
  EXPECT_TRUE(label->Fits());
  EXPECT_LT(glm::length(label->InkBounds().Center()), 2);
  label->Owner().size.y -= 1;
  EXPECT_FALSE(label->Fits());
}

TEST_F(TextTest, ShrinksNoFurtherThanItMustOrMay) {
  const auto label = Label("Multiplication", {.size = 60, .minSize = 20}, {200, 100});
  EXPECT_TRUE(label->Fits());
  // PreferredSize is measured at the full size of 60, and width shrinks in proportion: a preferred
  // width of 400 in this box of 200 would give size 30.
  EXPECT_NEAR(label->FontSize(), 60 * 200 / label->PreferredSize().x, 0.1);
  label->Owner().size.x = 50;
  // At a width of 50 the size stops at minSize, so the text overflows.
  EXPECT_EQ(label->FontSize(), 20);
  EXPECT_FALSE(label->Fits());
}

TEST_F(TextTest, WrapsOnlyWhereTheLanguageAllows) {
  const auto fitsNarrowBox = [this](std::string text) {
    return Label(text, {.wrap = true}, {80, 200})->Fits();
  };
  EXPECT_TRUE(fitsNarrowBox("one two six"));
  EXPECT_FALSE(fitsNarrowBox("onetwosix"));
  Select("ja");
  EXPECT_TRUE(fitsNarrowBox("あいうえお"));
  // Kana may break between characters, but small kana and the full stop may not begin a line, so
  // this text stays in one piece. Korean below breaks only at spaces.
  EXPECT_FALSE(fitsNarrowBox("ちょっ。"));
  Select("ko");
  EXPECT_TRUE(fitsNarrowBox("사진 찍기"));
  EXPECT_FALSE(fitsNarrowBox("사진찍기"));
}

TEST_F(TextTest, EveryShippedScriptHasGlyphs) {
  for (const char* text :
       {"Čeština", "Tiếng Việt", "Русский", "العربية؟", "עברית", "日本語、かな", "한국어", "繁體"}) {
    EXPECT_TRUE(Label(text)->Fits()) << text;
    EXPECT_TRUE(Label(text, {.bold = false, .font = Font::Vietnamese()})->Fits()) << text;
  }
  // Fits is also false when a character has no glyph, however large the box.
  EXPECT_FALSE(Label("\U0001F428")->Fits());
}

TEST_F(TextTest, HanCharactersTakeTheLocalesForm) {
  // The same label is drawn under both locales, so it has to pick up the change by itself. This
  // character is written differently in Japanese and Simplified Chinese.
  const auto label = Label("直");
  Select("ja");
  const auto japanese = Pixels(label);
  Select("zh-Hans");
  EXPECT_FALSE(LookAlike(Pixels(label), japanese));
}

TEST_F(TextTest, ArabicIsJoinedEvenAcrossTags) {
  const float joined = Label("ببب")->PreferredSize().x;
  // U+200C keeps neighbouring letters from joining, which leaves them in their wider separate
  // forms.
  EXPECT_LT(joined, Label("ب\u200cب\u200cب")->PreferredSize().x * 0.7F);
  EXPECT_FLOAT_EQ(RightToLeftLabel("ب<color=#ff0000>ب</color>ب")->PreferredSize().x, joined);
}

TEST_F(TextTest, AParagraphRunsAsItsFirstLetterDoes) {
  Select("he");
  const TextStyle atStart{.align = TextAlign::Start};
  // The digit is no letter, so the Hebrew word decides and the line starts at the right edge. In
  // the next case "abc" comes first and the line starts at the left.
  EXPECT_GT(Label("1 שלום abc", atStart)->InkBounds().min.x, 0);
  EXPECT_LT(Label("abc שלום", atStart)->InkBounds().max.x, 0);
  SetEastArabicDigits(true);
  // Without any letter the line runs from the left, even under a Hebrew locale with East Arabic
  // digits. The box spans -300 to 300, so -295 lies just inside its left end.
  EXPECT_EQ(Label("<link=\"six\">6</link> × 7 = ?", atStart)->LinkAt({-295, 0}), "six");
}

TEST_F(TextTest, PiecesRunFromTheRightWhileNumbersKeepTheirOrder) {
  for (const bool eastArabic : {false, true}) {
    SetEastArabicDigits(eastArabic);
    EXPECT_TRUE(LookAlike(Pixels(RightToLeftLabel("10 \u200c×\u200c 12 \u200c=\u200c 120")),
                          Pixels(Label("120 = 12 × 10"))));
    for (const std::string factor : {"2", "7", "12"}) {
      // Tags split the text into two pieces, laid from right to left: "0" and then "12" look like
      // "120". Each picture hides one piece, and their sum must match the number written whole.
      auto overlaid = Pixels(RightToLeftLabel("<alpha=#00>0<alpha=#ff>" + factor));
      const auto zero = Pixels(RightToLeftLabel("<alpha=#ff>0<alpha=#00>" + factor));
      std::ranges::transform(overlaid, zero, overlaid.begin(), std::plus());
      EXPECT_TRUE(LookAlike(overlaid, Pixels(RightToLeftLabel(factor + "0")))) << factor;
    }
  }
}

TEST_F(TextTest, TheDigitSwitchReachesShownTextsButNotTheirLinks) {
  const auto label = Label("<link=\"page1\">120</link>");
  EXPECT_EQ(label->PlainText(), "120");
  SetEastArabicDigits(true);
  EXPECT_EQ(label->PlainText(), "١٢٠");
  EXPECT_EQ(label->LinkAt({1, 0}), "page1");
  EXPECT_EQ(label->LinkAt({100, 0}), std::nullopt);
  label->keepDigits = true;
  EXPECT_EQ(label->PlainText(), "120");
}

TEST_F(TextTest, AFallbackFontIsOpenedOnlyWhenNeededAndMissedOnce) {
  // Measuring once opens the main font before the folder is made invalid. Cyrillic and the signs
  // below need no further file, but Hebrew does.
  Label("a")->Fits();
  Slot<FontLibrary>().folder = "nowhere";
  EXPECT_TRUE(Label("10 \u200c× 12 = Ж?")->Fits());
  const auto label = Label("שלום");
  EXPECT_THAT([&] { Drawn(label); },
              testing::ThrowsMessage<AssetError>(testing::HasSubstr("NotoSansHebrew")));
  // The first failure throws; after that the missing font only makes the text not fit.
  EXPECT_FALSE(label->Fits());
}

TEST_F(TextTest, LocalizedTextFollowsTheLocaleWhileItIsEnabled) {
  const auto label = Label("");
  const auto localized = label->Owner().Add<LocalizedText>();
  localized->SetString({"wardrobe.use"});
  EXPECT_EQ(label->text, "Wear");

  // A marker: if it is still there after a locale change, the component did not write. Enabling it
  // again must refresh the text at once.
  label->text = "stale";
  Select("de");
  EXPECT_EQ(label->text, "Anziehen");

  localized->SetEnabled(false);
  label->text = "stale";
  Select("en");
  EXPECT_EQ(label->text, "stale");
  localized->SetEnabled(true);
  EXPECT_EQ(label->text, "Wear");
}

}  // namespace
