/*
 * Checks which object a point on the screen hits and whether a press ends up as a click or a drag.
 * The tests build overlapping objects under the active root, ask Input for the target or send
 * simulated swipes, and compare the result.
 */
#include "Engine/Drawing/Camera.h"
#include "Engine/Drawing/Canvas.h"
#include "Engine/Drawing/CanvasGroup.h"
#include "Engine/Drawing/RectMask.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Input.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Toggle.h"
#include "Support/EngineTest.h"
#include "Support/Pointer.h"

namespace Engine {
namespace {

struct InputTest : EngineTest {
  template <class Target>
  static Ref<Target> Square(SceneObject& parent, float side = 100) {
    const auto object = parent.AddChild("Square");
    object->size = Vec2(side);
    return object->Add<Target>();
  }

  SceneObject& root = SceneManager::Instance().ActiveRoot();
};

TEST_F(InputTest, WhatIsDrawnOnTopIsHit) {
  const auto front = root.AddChild("Front");
  front->Add<Canvas>()->sortingOrder = 2;
  const auto group = front->Add<CanvasGroup>();
  const auto onFront = Square<Button>(front);
  // The mask is 50 wide and the button in it 100, so only the part from -25 to 25 can be hit.
  const auto window = Square<RectMask>(root.AddChild("Back")->Add<Canvas>(), 50);
  const auto onBack = Square<Button>(window);
  const auto inWorld = Square<Collider2D>(root);
  inWorld->Owner().position = {500, 0};
  // The camera looks at the collider's position, which puts the collider in the middle of the
  // view, behind both buttons.
  root.AddChild("Camera")->Add<Camera>()->Owner().position = {500, 0};

  EXPECT_TRUE(Input::TargetAt({0, 0}) == onFront);
  // A fully transparent group no longer takes hits, so the one behind gets them.
  group->alpha = 0;
  EXPECT_TRUE(Input::TargetAt({0, 0}) == onBack);
  EXPECT_TRUE(Input::TargetAt({40, 0}) == inWorld);
  EXPECT_FALSE(Input::TargetAt({60, 0}));
}

TEST_F(InputTest, AWobbleClicksButADragGoesToTheAreaAround) {
  const auto area = Square<PointerTarget>(root, 600);
  area->takesDrags = true;
  const auto button = Square<Button>(area);
  int clicks = 0;
  int drags = 0;
  Subscription counting = button->clicked.Subscribe([&] { ++clicks; });
  counting += area->dragEnded.Subscribe([&](Vec2) { ++drags; });

  // Moving by (8, 5) still counts as a click. Moving by 40 becomes a drag, which the button leaves
  // to the area around it. The last press finds the button disabled and counts as neither.
  Pointer::Swipe({0, 0}, {8, 5});
  Pointer::Swipe({0, 0}, {40, 0});
  button->interactable = false;
  Pointer::Swipe({0, 0}, {0, 0});

  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(drags, 1);
}

TEST_F(InputTest, OneToggleOfALaidOutGroupStaysOn) {
  const auto row = root.AddChild("Row");
  row->Add<LinearLayout>()->spacing = 20;
  const auto group = row->Add<ToggleGroup>();
  const auto left = Square<Toggle>(row);
  const auto right = Square<Toggle>(row);
  group->Add(left);
  group->Add(right);

  // Two squares of 100 with a gap of 20 have their centres at -60 and 60. The second tap moves the
  // choice to the right, the third cannot switch it off, and the last falls into the gap.
  for (const float x : {-60.F, 60.F, 60.F, 0.F}) Pointer::Swipe({x, 0}, {x, 0});

  EXPECT_FALSE(left->IsOn());
  EXPECT_TRUE(group->FirstOn() == right);
}

}  // namespace
}  // namespace Engine
