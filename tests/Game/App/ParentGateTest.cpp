/*
 * Opens a parental gate from a template, presses its buttons as a user would and checks the result
 * of the challenge, the links behind it and what is remembered. The gate holds two keypads, and
 * the selected locale decides which is active. A challenge is a task that stays open until the
 * gate is passed or closed, so the tests hold on to it while they type.
 */
#include <gmock/gmock.h>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Device.h"
#include "Engine/Services/IUrlOpener.h"
#include "Game/App/Gate/ParentGatePanels.h"
#include "Game/App/Links/LinkButton.h"
#include "Platform/Headless/RecordingUrlOpener.h"
#include "Support/EngineTest.h"

namespace Corvel::App {
namespace {

using Guard = ParentGateScenesGuard;

template <class Panel>
Ref<Panel> Keypad(SceneObject& gate, const std::string& localeCode) {
  const auto object = gate.AddChild(localeCode);
  object->Add<LocalizationState>()->locale = {localeCode};
  const auto panel = object->Add<Panel>();
  panel->display = object->template Add<Text>();
  panel->deleteButton = object->template Add<Button>();
  panel->closeButton = object->template Add<Button>();
  for (int digit = 0; digit <= 9; ++digit) {
    // Buttons are added in rising order, so the index of a button is its digit; Type depends on
    // that.
    panel->digitButtons.push_back({object->template Add<Button>(), digit});
  }
  return panel;
}

/// The sum by default, and the year of birth in German.
const Template<Guard> Gate{"Gate", [](SceneObject& root) {
                             const auto sum = Keypad<ParentGatePanelAdditionChallenge>(root, "en");
                             // The question is shown on the root and not on the panel, which is
                             // why Operands looks at the panel's parent.
                             sum->titleTextComponent = root.Add<Text>();
                             Keypad<ParentGatePanelDefault>(root, "de");
                             const auto guard = root.Add<Guard>();
                             guard->panelStates = root.GetOnChildren<LocalizationState>();
                             // The first child, the English sum, is used when no keypad fits the
                             // locale.
                             guard->defaultPanelState = guard->panelStates.front();
                             return guard;
                           }};

class ParentGateTest : public EngineTest {
 protected:
  static Ref<ParentGatePanelBase> Panel() {
    // Both keypads exist below the gate, so the search is limited to the active one.
    return SceneManager::Instance().ActiveRoot().GetBelow<ParentGatePanelBase>(Search::ActiveOnly);
  }

  void Type(const std::string& digits) {
    // Gives a newly opened gate two frames before the first click.
    Step(2);
    for (const char digit : digits) Panel()->digitButtons.at(digit - '0').button->Click();
  }

  static std::pair<int, int> Operands() {
    const std::string question = Panel()->Owner().Parent()->Get<Text>()->text;
    // Number parsing stops at the first character that doesn't fit, so "12 + 34" gives 12, and the
    // part after the plus sign gives 34.
    return {std::stoi(question), std::stoi(question.substr(question.find('+') + 1))};
  }

  static std::string Sum() { return std::to_string(Operands().first + Operands().second); }

  void Pass() {
    Type(Sum());
    // A right answer is not accepted at once; the wait covers the delay before the gate reports
    // the pass.
    Wait(0.6F);
  }

  void Close() {
    Step(2);
    Panel()->closeButton->Click();
    Step(2);
  }
};

TEST_F(ParentGateTest, AWrongAnswerStaysInRedUntilItIsDeleted) {
  const auto challenge = Guard::ChallengeUser(Gate, "Shop");
  const Ref<Text> display = Panel()->display;
  EXPECT_EQ(display->text, "--");
  // A leading zero is dropped, so just the 1 is shown.
  Type("01");
  EXPECT_EQ(display->text, "1-");
  // The 2 fills the display and the 3 is ignored. The sum is at least 10 + 10, so 12 is wrong for
  // any question.
  Type("23");
  EXPECT_EQ(display->text, "12");
  EXPECT_EQ(display->color, Color::Hex(0xff0000));

  // Deleting takes back one digit at a time, and the first press also ends the red.
  Panel()->deleteButton->Click();
  EXPECT_EQ(display->color, Color::Hex(0xffffff));
  Panel()->deleteButton->Click();
  EXPECT_EQ(display->text, "--");
  EXPECT_FALSE(Panel()->deleteButton->interactable);

  Pass();
  EXPECT_TRUE(challenge.Result());
  EXPECT_FALSE(SceneManager::Instance().ActiveRoot().Find("Gate"));
  const auto events = analytics->Named("ParentGate");
  // The wrong attempt leaves no event of its own.
  ASSERT_EQ(events.size(), 2U);
  EXPECT_EQ(events[0].At("status"), "Opened");
  EXPECT_EQ(events[1].At("status"), "Passed");
  EXPECT_EQ(events[1].At("context"), "Shop");
}

TEST_F(ParentGateTest, EverySumHasTwoDigits) {
  const auto challenge = Guard::ChallengeUser(Gate);
  // Kept in a variable because Panel() looks for active panels and couldn't find this one while it
  // is off.
  const Ref<SceneObject> panel = Panel()->Owner();
  for (int i = 0; i < 2000; ++i) {
    panel->SetActive(false);
    // Switching the panel on again asks a new question, which gives 2000 random draws without
    // opening new gates.
    panel->SetActive(true);
    const auto [first, second] = Operands();
    ASSERT_TRUE(first >= 10 && second >= first && first + second <= 99) << first << " + " << second;
  }
}

TEST_F(ParentGateTest, ClosingJustAfterTheRightAnswerIsNotAPass) {
  const auto challenge = Guard::ChallengeUser(Gate);
  Type(Sum());
  // Closes within a few frames, before the delay after a right answer is over.
  Close();
  EXPECT_FALSE(challenge.Result());
}

TEST_F(ParentGateTest, TheYearOfBirthMustBeAnAdults) {
  Localization::Instance().SelectLocale({"de"});
  // Ages 18 and 109 are the outermost that pass; -4 stands for a year that is still to come.
  for (const auto& [age, passes] :
       {std::pair{17, false}, {18, true}, {109, true}, {110, false}, {-4, false}}) {
    const auto challenge = Guard::ChallengeUser(Gate);
    Type(std::to_string(DateTime::Now().Civil().year - age));
    Wait(0.6F);
    // A wrong year leaves the gate open, so it must be closed before there is a result to read.
    if (!challenge.IsDone()) Close();
    EXPECT_EQ(challenge.Result(), passes) << age;
  }
}

TEST_F(ParentGateTest, OnlyAPassIsRememberedAndOnlyUntilItIsReset) {
  const auto closed = Guard::CreateAndChallengeUserOnce(Gate);
  Close();
  // The closed gate was not remembered, so this call opens another one, which Pass can answer.
  const auto passed = Guard::CreateAndChallengeUserOnce(Gate);
  Pass();
  EXPECT_TRUE(Guard::CreateAndChallengeUserOnce(Gate).Result());
  // A pass counts for its own context, so another one opens the gate again.
  EXPECT_FALSE(Guard::CreateAndChallengeUserOnce(Gate, "Elsewhere").IsDone());

  Build([](SceneObject& object) { object.Add<ResetParentGateStateForCurrentScene>(); });
  EXPECT_FALSE(Guard::CreateAndChallengeUserOnce(Gate).IsDone());
}

TEST_F(ParentGateTest, AGatedLinkOpensOnlyAfterAPass) {
  const auto& opened = Slot<Device>().Make<IUrlOpener, Platform::RecordingUrlOpener>().urls;
  const auto button = Build([](SceneObject& object) {
                        const auto link = object.Add<LinkButton>();
                        link->button = object.Add<Button>();
                        link->link = "https://example.com";
                        link->parentGateTemplate = Gate;
                      })->Get<Button>();

  button->Click();
  Close();
  EXPECT_THAT(opened, testing::IsEmpty());
  button->Click();
  Pass();
  EXPECT_THAT(opened, testing::ElementsAre("https://example.com"));
}

}  // namespace
}  // namespace Corvel::App
