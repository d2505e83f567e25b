/*
 * Tests small interface behaviours, each added to a fresh panel: swipes, double clicks, button
 * effects, font sizes and layouts. Input comes from a simulated pointer or a direct click, and
 * time passes only as far as a test lets it. Several tests switch the panel off and on, because
 * these behaviours must recover or catch up when they are activated again.
 */
#include "Engine/Async/FrameLoop.h"
#include "Engine/Locale/Localization.h"
#include "Engine/Ui/Layout.h"
#include "Game/Infrastructure/Ui/ButtonEffects.h"
#include "Game/Infrastructure/Ui/LayoutBehaviours.h"
#include "Game/Infrastructure/Ui/SwipeGesture.h"
#include "Support/EngineTest.h"
#include "Support/Pointer.h"

namespace Corvel::Infrastructure {
namespace {

struct UiBehavioursTest : EngineTest {
  Ref<SceneObject> panel = Build([](SceneObject& root) { root.size = {600, 600}; });
};

TEST_F(UiBehavioursTest, ASwipeMustBeLongAndQuickEvenInAPause) {
  const auto gesture = panel->Add<SwipeGesture>();
  std::string heard;
  Subscription listening = gesture->OnSwipeLeft().Subscribe([&] { heard += 'L'; });
  listening += gesture->OnSwipeRight().Subscribe([&] { heard += 'R'; });
  listening += gesture->OnSwipeDown().Subscribe([&] { heard += 'D'; });
  listening += gesture->OnSwipeUp().Subscribe([&] { heard += 'U'; });
  // Waiting still has to count for the gesture, so it cannot measure its duration in game time.
  Frames().timeScale = 0;

  // A direction counts from 100 units on, separately for each axis: 100 is enough, 99.5 is not,
  // and a diagonal gives two. Negative y is down. A swipe of 0.9 seconds passes, one of a full
  // second does not, however long its way.
  const std::tuple<Vec2, float, std::string> cases[] = {
      {{-150, -120}, 0.4F, "LD"}, {{100, 0}, 0.9F, "R"}, {{99.5F, 200}, 0.1F, "U"}, {{300, 0}, 1.F, ""}};
  for (const auto& [end, seconds, directions] : cases) {
    Pointer::Press({0, 0});
    Pointer::Move(end);
    Wait(seconds);
    Pointer::Release(end);
    EXPECT_EQ(std::exchange(heard, {}), directions);
  }
}

TEST_F(UiBehavioursTest, ABurstOfClicksIsOneDoubleClick) {
  const auto provider = panel->Add<ButtonDoubleClickEventProvider>();
  provider->targetButton = panel->Add<Button>();
  int doubleClicks = 0;
  const Subscription counting = provider->doubleClick.Subscribe([&] { ++doubleClicks; });
  // Clicks fall at 0.1, 0.7, 1.3, 1.6 and 1.9 seconds. Gaps of 0.6 are too long to belong
  // together, so only the last three form a burst.
  for (const float pause : {0.1F, 0.6F, 0.6F, 0.3F, 0.3F}) {
    Wait(pause);
    provider->targetButton->Click();
  }
  // Nothing is reported at the last click, as another might follow; the event needs a quiet spell
  // first.
  EXPECT_EQ(doubleClicks, 0);
  Wait(0.5F);
  EXPECT_EQ(doubleClicks, 1);
}

TEST_F(UiBehavioursTest, AButtonShrinksOnlyWhenItCanBeUsedAndAlwaysRecovers) {
  const auto button = panel->Add<Button>();
  panel->Add<SelectablePointerDownScaleEffect>()->selectable = button;
  Step();
  for (const bool interactable : {false, true}) {
    // The previous round left the panel inactive.
    panel->SetActive(true);
    button->interactable = interactable;
    Pointer::Press({0, 0});
    EXPECT_FLOAT_EQ(panel->scale.x, interactable ? 0.97F : 1);
    // Goes inactive while still pressed, so the scale must recover without waiting for the
    // release.
    panel->SetActive(false);
    Pointer::Release({0, 0});
    EXPECT_EQ(panel->scale, Vec2(1));
  }
}

TEST_F(UiBehavioursTest, ShortTextsShrinkToMatchALongOne) {
  const auto constraint = panel->Add<MinFontSizeContraint>();
  for (const char* words : {"Yes", "Perhaps another time"}) {
    const auto text = panel->AddChild("Label")->Add<Text>();
    text->Owner().size = {200, 60};
    text->text = words;
    text->style = {.size = 40, .minSize = 10};
    constraint->textFields.push_back(text);
  }
  // Read before the frames in which the constraint brings the labels into line, so this is what
  // the long text needs by itself.
  const float needed = constraint->textFields[1]->FontSize();
  Step(5);
  // If the long text fitted at 40, equal sizes below would prove nothing.
  EXPECT_LT(needed, 40);
  for (const auto& text : constraint->textFields) EXPECT_EQ(text->FontSize(), needed);
}

TEST_F(UiBehavioursTest, ADescriptionCatchesUpWithALanguageChosenWhileItWasHidden) {
  const auto selector = panel->Add<DescriptionLayoutSelector>();
  selector->englishLayout = panel->AddChild("English");
  selector->nonEnglishLayout = panel->AddChild("Other");
  Step();
  EXPECT_FALSE(selector->nonEnglishLayout->IsActive());
  panel->SetActive(false);
  // The panel is inactive and may miss the change, so it has to look at the language again when it
  // is activated.
  Localization::Instance().SelectLocale({"fr"});
  panel->SetActive(true);
  EXPECT_TRUE(selector->nonEnglishLayout->IsActive() && !selector->englishLayout->IsActive());
}

TEST_F(UiBehavioursTest, EachActivationShowsTheExtraAndLaysItOutAtOnce) {
  const auto extra = panel->AddChild("Extra");
  extra->size = {50, 20};
  panel->Add<LinearLayout>();
  panel->Add<SceneObjectActivator>()->objectToActivate = extra;
  panel->Add<ForceRebuildLayout>();
  Step();
  panel->SetActive(false);
  extra->SetActive(false);
  extra->size.x = 80;
  panel->SetActive(true);
  // Read without a frame in between, so showing the extra and the layout both happen within the
  // activation. The result is the extra's new width of 80 with its height of 20, not the earlier
  // 50.
  EXPECT_EQ(panel->size, Vec2(80, 20));
}

TEST_F(UiBehavioursTest, ALabelDimsWithItsButton) {
  const auto tint = panel->Add<ButtonLabel>();
  tint->label = panel->Add<Text>();
  tint->button = panel->Add<Button>();
  tint->button->disabledColor = Color::Hex(0x808080);
  for (const bool interactable : {false, true}) {
    tint->button->interactable = interactable;
    Step();
    // An enabled button gives the label the default colour, a disabled one its own disabled
    // colour.
    EXPECT_EQ(tint->label->color, interactable ? Color() : Color::Hex(0x808080));
  }
}

}  // namespace
}  // namespace Corvel::Infrastructure
