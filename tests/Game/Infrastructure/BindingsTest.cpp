/*
 * Connects variables to scene components and checks that a change on one side reaches the other.
 * The tests assemble the binding and its targets on one object, step once so that the components
 * start with their fields filled in, and then change a variable or use a control. Changes to flags
 * and numbers arrive at once, while positions are carried over by stepping. Several cases
 * deactivate the object that holds the binding, which shows what a binding must still do while
 * inactive.
 */
#include "Engine/Drawing/Camera.h"
#include "Game/Infrastructure/Bindings/BoolBindings.h"
#include "Game/Infrastructure/Bindings/FloatBindings.h"
#include "Game/Infrastructure/Bindings/PositionBindings.h"
#include "Support/EngineTest.h"

namespace Corvel::Infrastructure {
namespace {

// The flag starts out true, and Reset returns it to that.
struct BindingsTest : EngineTest {
  Ref<SceneObject> object = Build([](SceneObject&) {});
  Ref<GlobalBoolVariable> flag = Asset::Create<GlobalBoolVariable>("Flag", true);
};

TEST_F(BindingsTest, AFlagCanBringBackTheObjectThatItHid) {
  const auto binding = object->Add<BindActiveToBoolVariable>();
  // The binding sits on the object that it hides. It must keep listening while inactive, or
  // nothing could show the object again.
  binding->target = object;
  binding->variable = flag;
  binding->invertValue = true;
  Step();
  EXPECT_FALSE(object->IsActive());
  flag->SetValue(false);
  EXPECT_TRUE(object->IsActive());
}

TEST_F(BindingsTest, AToggleTakesTheVariablesValueFirstAndThenWritesBack) {
  for (const bool invert : {false, true}) {
    // The first round leaves the flag false, and its binding stays on the object. Without the
    // reset the second round would start from the wrong value.
    flag->Reset();
    const auto binding = object->Add<BindToggleToVariable>();
    binding->toggle = object->Add<Toggle>();
    binding->variable = flag;
    binding->invertValue = invert;
    Step();
    EXPECT_TRUE(flag->Value());
    EXPECT_EQ(binding->toggle->IsOn(), !invert);
    // In both rounds this flips the toggle. Inverted, it goes from off to on, and on is written
    // back as false.
    binding->toggle->SetOn(invert);
    EXPECT_FALSE(flag->Value());
  }
}

TEST_F(BindingsTest, AnObjectThatHidItselfForAStateStopsFollowing) {
  const auto binding = object->Add<BindActiveToVariable>();
  binding->target = object;
  binding->applicationState = Asset::Create<ApplicationStateVariable>("Mode");
  binding->state = Asset::Create<ApplicationState>("Paused");
  Step();
  // Entering the state that the binding names hides the object, which is also the one carrying the
  // binding.
  binding->applicationState->SetState(binding->state);
  EXPECT_FALSE(object->IsActive());
}

TEST_F(BindingsTest, AFadeCatchesUpWhenItIsActivatedAgain) {
  const auto binding = object->Add<BindCanvasGroupAlphaToLocalVariable>();
  binding->target = object->Add<CanvasGroup>();
  binding->variable = object->Add<LocalFloatVariable>(0.25F);
  Step();
  object->SetActive(false);
  binding->variable->SetValue(0.5F);
  // The change made while inactive is not applied yet. Reactivation reads the current value
  // without waiting for a step.
  EXPECT_EQ(binding->target->alpha, 0.25F);
  object->SetActive(true);
  EXPECT_EQ(binding->target->alpha, 0.5F);
}

TEST_F(BindingsTest, AnObjectOfTheWorldStaysBehindAnElementOfTheInterface) {
  const auto camera = object->AddChild("Camera")->Add<Camera>();
  camera->zoom = 2;
  const auto writer = object->Add<SynchronizeUIPositionToVariable>();
  const auto reader = object->Add<SynchronizePositionFromVariable>();
  writer->target = object->AddChild("Purse");
  writer->target->position = {400, 200};
  reader->target = object->AddChild("Magnet");
  // Writer and reader share no reference to each other; this one variable carries the position
  // between them.
  reader->source = writer->variable = Asset::Create<GlobalVectorVariable>("Purse position");
  Step();
  // The interface position is divided by the zoom and added to the camera's position: 400 / 2 =
  // 200 and 200 / 2 = 100, with the camera at the origin. Once it moves by 2, the object must
  // follow to 202 to stay behind the same element.
  EXPECT_EQ(reader->target->position, Vec2(200, 100));
  camera->Owner().position.x += 2;
  Step();
  EXPECT_EQ(reader->target->position, Vec2(202, 100));
  camera->Owner().Destroy();
  // Without a camera there is nothing to convert with, so the last position has to stand.
  Step(2);
  EXPECT_EQ(reader->target->position, Vec2(202, 100));
}

TEST_F(BindingsTest, AClickReachesAnObjectThroughALocalFlag) {
  const auto setter = object->Add<SetLocalBoolVariableOnButtonClick>();
  setter->button = object->Add<Button>();
  setter->variable = object->Add<LocalBoolVariable>();
  setter->valueToSet = true;
  const auto binding = object->Add<BindActiveToLocalBoolVariable>();
  // The setter and the binding share one local variable, whose initial false hides the hint on the
  // first step.
  binding->variable = setter->variable;
  binding->target = object->AddChild("Hint");
  Step();
  EXPECT_FALSE(binding->target->IsActive());
  setter->button->Click();
  EXPECT_TRUE(binding->target->IsActive());
}

TEST_F(BindingsTest, ALocalNumberFillsAndFadesWithoutChangingTheColour) {
  const auto fill = object->Add<BindFillAmountToLocalVariable>();
  const auto fade = object->Add<BindSpriteColorAlphaChannelToLocalVariable>();
  fill->variable = fade->variable = object->Add<LocalFloatVariable>();
  fill->image = object->Add<Image>();
  fade->sprite = object->Add<SpriteRenderer>();
  fade->sprite->color = {1, 0, 0};
  Step();
  fill->variable->SetValue(0.25F);
  EXPECT_EQ(fill->image->fillAmount, 0.25F);
  // Just the alpha channel takes the number; red stays at 1.
  EXPECT_EQ(fade->sprite->color, (Color{1, 0, 0, 0.25F}));
}

}  // namespace
}  // namespace Corvel::Infrastructure
