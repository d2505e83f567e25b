/*
 * Opens a dropdown with simulated taps and checks where its list appears, what choosing an option
 * reports and how a tap elsewhere closes it. The fixture builds the control from two templates,
 * List and Item, and records each reported index in chosen. Positions are converted to view space,
 * because that is where the pointer acts.
 */
#include "Engine/Drawing/Canvas.h"
#include "Engine/Drawing/RectMask.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/ViewSpace.h"
#include "Support/EngineTest.h"
#include "Support/Pointer.h"

namespace Engine {
namespace {

// Builds the list at its full height of 400; with items 60 high, only six fit completely.
Ref<ScrollView> List(SceneObject& root) {
  root.size = {300, 400};
  const auto list = root.Add<ScrollView>();
  list->content = root.AddChild("Content");
  list->content->Add<LinearLayout>()->axis = Axis::Vertical;
  return list;
}

Ref<Toggle> Item(SceneObject& root) {
  root.size = {300, 60};
  root.Add<Text>();
  return root.Add<Toggle>();
}

/// A masked control in a corner, of eighteen options, with a large button behind it.
struct DropdownTest : EngineTest {
  DropdownTest() {
    Build([this](SceneObject& root) {
      root.Add<Canvas>();
      behind = root.Add<Button>();
      SceneObject& control = root.AddChild("Control");
      control.position = corner;
      control.size = {200, 60};
      // The mask covers just 200 by 60, so tapping options beyond it also shows that it does not
      // cut off the open list.
      control.Add<RectMask>();
      dropdown = control.Add<Dropdown>();
      dropdown->caption = control.Add<Text>();
      dropdown->listTemplate = {"List", List};
      dropdown->itemTemplate = {"Item", Item};
    });
    std::vector<std::string> options;
    for (char letter = 'A'; letter <= 'R'; ++letter) options.emplace_back(1, letter);
    dropdown->SetOptions(options);
    listening += dropdown->valueChanged.Subscribe([this](int index) { chosen.push_back(index); });
  }

  // Finds an option by its position among the toggles below the control, so the list must be open.
  Vec2 PlaceOf(int option) const {
    Input::TargetAt({});
    return ToView(dropdown->Owner().GetAllBelow<Toggle>().at(option)->Owner()).origin;
  }

  bool ListIsShown() const {
    return static_cast<bool>(dropdown->Owner().GetBelow<ScrollView>(Search::ActiveOnly));
  }

  Rect ListBounds() const {
    const SceneObject& list = dropdown->Owner().GetBelow<ScrollView>()->Owner();
    return ToView(list).Bounds(list.LocalRect());
  }

  const Vec2 corner{530, -200};
  Ref<Dropdown> dropdown;
  Ref<Button> behind;
  std::vector<int> chosen;
  Subscription listening;
};

TEST_F(DropdownTest, TheListOpensWithinTheViewAtTheChosenOptionAndScrollsToTheRest) {
  // Neither setting the value from code nor choosing the current option again reports a change:
  // chosen holds only the 1 from the last tap.
  dropdown->SetValue(15);
  Pointer::Tap(corner);
  Step();
  // Equal to its own intersection with the view means that no part of the list lies outside.
  EXPECT_EQ(ListBounds().Intersection(View::Current().Bounds()), ListBounds());
  Pointer::Tap(PlaceOf(15));
  EXPECT_FALSE(ListIsShown());
  Step();

  Pointer::Tap(corner);
  // Eighteen options need 1080 units, so option 1 is out of sight when the list opens at 15 and
  // the wheel has to bring it back.
  Pointer::Wheel(PlaceOf(15), 100);
  Pointer::Tap(PlaceOf(1));
  EXPECT_THAT(chosen, testing::ElementsAre(1));
  EXPECT_EQ(dropdown->caption->text, "B");
}

TEST_F(DropdownTest, ATapOutsideOnlyClosesIt) {
  listening += behind->clicked.Subscribe([] { ADD_FAILURE() << "The tap went through."; });
  dropdown->SetOptions({"One", "Two"});
  Pointer::Tap(corner);
  // Two options of 60 make the list lower than the template's 400.
  EXPECT_EQ(ListBounds().Size().y, 120);
  Pointer::Tap({-300, 0});
  EXPECT_FALSE(ListIsShown());
  EXPECT_TRUE(chosen.empty());

  Pointer::Tap(corner);
  EXPECT_TRUE(ListIsShown());
  // The scene is replaced while the list is open, which must not cause an error.
  ReplaceScene();
}

}  // namespace
}  // namespace Engine
