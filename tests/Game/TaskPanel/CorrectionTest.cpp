/*
 * Opens the panel's error modal for one fact at a time and checks the trick it explains, its
 * colours, its closing and its layout for East Arabic numbers. Opening returns a task that
 * finishes when the modal has closed; in between, a test steps frames until the background accepts
 * clicks. The same modal serves several openings within a test, so anything left over from an
 * earlier fact would show up in the next one.
 */
#include "Game/Player/GameNumbersFormat.h"
#include "Game/Player/GameState.h"
#include "Game/TaskPanel/MultiplicationErrorModal.h"
#include "Support/TaskPanelTest.h"

namespace Content {
namespace {

constexpr Color Red = Color::Hex(0xee4061);
constexpr Color Yellow = Color::Hex(0xffac1d);
constexpr Color Green = Color::Hex(0xb0e757);

class CorrectionTest : public TaskPanelTest {
 protected:
  Task<> Open(int first, int second) { return modal->ShowModal({first, second, InputType::Choice}); }
  void WaitToProceed() {
    // The background becoming interactable is the sign that the modal may be closed, so no fixed
    // delay is needed here.
    StepUntil([this] { return modal->background->interactable; });
  }

  /// The texts of the row that have this colour, in reading order.
  std::string TextsIn(Color color) const {
    std::string texts;
    for (const auto& text : modal->oneProblem->GetAllBelow<Text>(Search::ActiveOnly)) {
      // A space follows each text, which is why the expected strings end in one and an answer
      // split over two texts reads as "7 7 ".
      if (text->color == color) texts += text->PlainText() + " ";
    }
    return texts;
  }

  Ref<MultiplicationErrorModal> modal = kit.panel->errorModal;
};

TEST_F(CorrectionTest, EachFactGetsItsOwnTrickAndNothingOfTheOneBefore) {
  struct Case {
    int first;
    int second;
    std::string tip;
    Color color;
    std::string coloured;
    std::string white;
  };
  // The order of precedence shows where two tricks could apply: 0 × 11 is explained by zero, 1 ×
  // 10 by one and 10 × 11 by ten. 11 × 11 gets the default tip, as 121 is not one digit written
  // twice. For 7 × 11 the coloured texts are the factor 7 and the two digits of 77.
  const std::vector<Case> cases{{0, 11, "tip.zero", Red, "0 0 ", "× 11 = "},
                                {7, 0, "tip.zero", Red, "0 0 ", "7 × = "},
                                {1, 10, "tip.one", Yellow, "10 10 ", "1 × = "},
                                {7, 1, "tip.one", Yellow, "7 7 ", "× 1 = "},
                                {10, 11, "tip.ten", Yellow, "11 110 ", "10 × = "},
                                {7, 11, "tip.eleven", Yellow, "7 7 7 ", "× 11 = "},
                                {11, 11, "tip.default", Green, "121 ", "11 × 11 = "},
                                {6, 8, "tip.default", Green, "48 ", "6 × 8 = "}};
  for (const Case& fact : cases) {
    SCOPED_TRACE(std::to_string(fact.first) + " × " + std::to_string(fact.second));
    const auto open = Open(fact.first, fact.second);
    WaitToProceed();
    EXPECT_EQ(modal->headerText->text, LocalizedString{fact.tip}.Get());
    EXPECT_EQ(TextsIn(fact.color), fact.coloured);
    EXPECT_EQ(TextsIn(Palette::White), fact.white);
    Click("ProceedButton");
    // The task has to finish before the next fact opens the same modal.
    StepUntil([&] { return open.IsDone(); });
  }
}

TEST_F(CorrectionTest, ItClosesOnlyAfterTimeToLookAndTheKoalaIsSadOnlyWithoutLives) {
  for (const int lives : {0, 1}) {
    Variables::Lives()->SetValue(lives);
    const auto open = Open(6, 8);
    Wait(2.5F);
    // Both clicks come 2.5 seconds after opening and must be ignored, so the modal is still open 2
    // seconds later. The same click at 4.5 seconds closes it.
    modal->background->Click();
    modal->proceedButton->Click();
    Wait(2);
    ASSERT_FALSE(open.IsDone());
    EXPECT_EQ(modal->Owner().Find("Content/Koala/Sad")->IsActive(), lives == 0);
    EXPECT_EQ(modal->Owner().Find("Content/Koala/Thinking")->IsActive(), lives > 0);
    modal->background->Click();
    Wait(0.5F);
    EXPECT_TRUE(open.IsDone());
    EXPECT_FALSE(modal->IsRunning());
  }
}

TEST_F(CorrectionTest, EastArabicFactsRunFromTheRightInEveryOpening) {
  GameState::NumbersFormat().SetValue(GameNumbersFormat::EastArabic);
  // The second opening matters because a flip applied at each opening would cancel itself out the
  // second time.
  for (int opening = 0; opening < 2; ++opening) {
    const auto open = Open(10, 12);
    WaitToProceed();
    EXPECT_GT(modal->number1Text->Owner().WorldPosition().x, modal->answerText->Owner().WorldPosition().x);
    for (const auto& text : modal->oneProblem->GetAllBelow<Text>()) {
      // A negative determinant means an odd number of mirrored axes between the text and the
      // world, which would make the glyphs read backwards.
      EXPECT_GT(text->Owner().WorldTransform().Determinant(), 0) << text->Owner().name << " is mirrored";
    }
    Click("ProceedButton");
    StepUntil([&] { return open.IsDone(); });
  }
}

}  // namespace
}  // namespace Content
