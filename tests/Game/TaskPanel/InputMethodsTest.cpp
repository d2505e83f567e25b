/*
 * Plays whole problems on the task panel, from the typed problem line to the answer given by
 * option buttons or by either keypad. Asking a problem yields a task that completes with whether
 * the answer was right; after a wrong one, a new task from the panel lets the same problem be
 * tried again. Tests wait about two seconds for the input to open before they use it.
 */
#include "Engine/Locale/Localization.h"
#include "Game/Infrastructure/TimelinePlaybackExtensions.h"
#include "Game/Player/GameNumbersFormat.h"
#include "Game/Player/GameState.h"
#include "Support/TaskPanelTest.h"

namespace Content {
namespace {

using testing::ElementsAre;

class InputMethodsTest : public TaskPanelTest {
 protected:
  Task<bool> Ask(MultiplicationProblem problem) {
    return kit.panel->ResolveTask(problem, [this] { return PlayAsync(kit.showTimeline); });
  }

  /// Each different line that is shown in the next seconds.
  std::vector<std::string> Typing() {
    // Recording begins at the first frame on which the line is active, so a problem visible before
    // typing would appear as the first entry instead of an empty string.
    StepUntil([this] { return bool(Active<Text>("ProblemLine")); });
    std::vector<std::string> lines{Line()};
    for (int frame = 0; frame < 150; ++frame) {
      Step();
      if (Line() != lines.back()) lines.push_back(Line());
    }
    return lines;
  }

  std::vector<Ref<OptionButton>> OpenOptions() const {
    // This is a copy of the panel's list, so erasing the closed buttons from it leaves the panel
    // untouched.
    auto options = kit.panel->choiceInput->optionButtons;
    std::erase_if(options, [](const auto& option) { return !option->button->interactable; });
    return options;
  }

  void Choose(int answer, bool rightly) const {
    for (const auto& option : OpenOptions()) {
      // Comparing the two truth values picks the answer when rightly is true and the first open
      // wrong option otherwise. Returning at once keeps it to a single tap.
      if ((option->Value() == answer) == rightly) return option->button->Click();
    }
  }
};

TEST_F(InputMethodsTest, TheProblemIsTypedByCharacterAndNeverShownBeforehand) {
  const auto answer = Ask({12, 3, InputType::Input});
  EXPECT_THAT(Typing(), ElementsAre("", "1", "12", "12 ", "12 ×", "12 × ", "12 × 3", "12 × 3 ",
                                    "12 × 3 =", "12 × 3 = "));
}

TEST_F(InputMethodsTest, EastArabicNumbersAreTypedWholeAndRunFromTheRight) {
  GameState::NumbersFormat().SetValue(GameNumbersFormat::EastArabic);
  const auto answer = Ask({10, 12, InputType::Choice});
  const auto lines = Typing();
  EXPECT_EQ(lines.at(1), "١٠");
  // Typed digit by digit, both 10 and 12 would pass through a line ending in the digit one.
  EXPECT_THAT(lines, testing::Each(testing::Not(testing::EndsWith("١"))));
  EXPECT_EQ(lines.back(), "١٠ \u200c×\u200c ١٢ \u200c=\u200c ؟");
  EXPECT_TRUE(Active<Text>("ProblemLine")->rightToLeft);
}

TEST_F(InputMethodsTest, WrongOptionsStayOutUntilTheNextProblem) {
  auto answer = Ask({6, 7, InputType::Choice});
  // Four options are open at first and three after one mistake. The second mistake leaves the two
  // checked below the loop.
  for (const std::size_t open : {4, 3}) {
    Wait(2);
    EXPECT_EQ(OpenOptions().size(), open);
    Choose(42, false);
    EXPECT_FALSE(answer.Result());
    // After a wrong choice the remaining options stay closed too, until the panel is asked to fix
    // the answer.
    EXPECT_TRUE(OpenOptions().empty());
    answer = kit.panel->FixWrongAnswer();
  }
  EXPECT_EQ(OpenOptions().size(), 2U);
  Choose(42, true);
  EXPECT_TRUE(answer.Result());

  // A new problem must bring back the buttons that were shut out by the mistakes in the previous
  // one.
  answer = Ask({2, 2, InputType::Choice});
  Wait(2);
  EXPECT_EQ(OpenOptions().size(), 4U);
}

TEST_F(InputMethodsTest, BothKeypadsEditUpToThreeDigits) {
  for (const bool newKeypad : {false, true}) {
    Variables::UseNewKeypad()->SetValue(newKeypad);
    auto answer = Ask({6, 7, InputType::Input});
    Wait(2);
    const auto keypad = newKeypad ? kit.panel->newKeyboardInput : kit.panel->keyboardInput;
    ASSERT_TRUE(keypad->IsRunning());
    EXPECT_FALSE(keypad->deleteButton->interactable);

    // The second key replaces the lone 0 instead of making 04, while a 0 after the 4 is kept as
    // 40. Deleting goes down to an empty answer, and the 9 is ignored because 421 already has
    // three digits.
    const std::vector<std::pair<std::string, std::string>> keysAndAnswers{
        {"0", "0"}, {"4", "4"},  {"0", "40"},  {"DeleteButton", "4"}, {"DeleteButton", ""},
        {"4", "4"}, {"2", "42"}, {"1", "421"}, {"9", "421"}};
    for (const auto& [key, typed] : keysAndAnswers) {
      Active<Button>(key)->Click();
      EXPECT_EQ(Line(), "6 × 7 = " + typed) << key;
    }
    Click("EnterButton");
    EXPECT_FALSE(answer.Result());

    answer = kit.panel->FixWrongAnswer();
    // The wrong 421 is cleared for the retry, so typing 4 and 2 gives 42 and not a longer number.
    EXPECT_EQ(Line(), "6 × 7 = ");
    for (const char* key : {"4", "2", "EnterButton"}) Click(key);
    EXPECT_TRUE(answer.Result());
  }
}

TEST_F(InputMethodsTest, EnteringNothingIsNotAnsweringZero) {
  // The right answer is 0, so an empty entry converted to zero would wrongly be accepted.
  auto answer = Ask({0, 7, InputType::Input});
  Wait(2);
  Click("EnterButton");
  EXPECT_FALSE(answer.Result());
  answer = kit.panel->FixWrongAnswer();
  for (const char* key : {"0", "EnterButton"}) Click(key);
  EXPECT_TRUE(answer.Result());
}

TEST_F(InputMethodsTest, BackingOutLeavesNothingToTapWhetherOrNotTheProblemWasStillBeingTyped) {
  for (const float after : {0.8F, 2.F}) {
    const auto answer = Ask({6, 7, InputType::Choice});
    Wait(after);
    Click("BackButton");
    // The extra second gives an opening of the options that was still pending time to show itself.
    Wait(1);
    EXPECT_TRUE(answer.IsCanceled());
    EXPECT_TRUE(OpenOptions().empty());
  }
}

}  // namespace
}  // namespace Content
