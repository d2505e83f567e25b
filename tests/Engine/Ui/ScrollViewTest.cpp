/*
 * Drives a scroll view with simulated drags and wheel turns and checks where its items come to
 * rest, with and without pages. BuildList must run first, as it fills view and items. Since it
 * also stops game time, all scrolling seen here runs independently of it.
 */
#include "Engine/Async/FrameLoop.h"
#include "Engine/Drawing/Painter.h"
#include "Engine/Locale/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/ScrollView.h"
#include "Support/EngineTest.h"
#include "Support/Pointer.h"

namespace Engine {
namespace {

/// Ten buttons of 200 in a line, behind a window of 400.
struct ScrollViewTest : EngineTest {
  void BuildList(Axis axis, bool snapsToPages = false, int count = 10) {
    Frames().timeScale = 0;
    SceneManager::Instance().ActiveRoot().AddChild("Window", [&](SceneObject& window) {
      window.size = {400, 400};
      view = window.Add<ScrollView>();
      view->snapsToPages = snapsToPages;
      view->content = window.AddChild("Content");
      const auto layout = view->content->Add<LinearLayout>();
      layout->followsWritingDirection = true;
      layout->axis = view->axis = axis;
      for (int i = 0; i < count; ++i) {
        items.push_back(view->content->AddChild("Item")->Add<Button>());
        items.back()->Owner().size = {200, 200};
      }
    });
  }

  // Rebuilds the layout first, so the position is current even when no frame has passed since the
  // last change.
  Vec2 PlaceOf(int item) const {
    RebuildLayout(view->Owner());
    return items[item]->Owner().WorldPosition();
  }

  /// Takes a tenth of a second.
  void Drag(Vec2 to, float holdSeconds = 0) {
    Pointer::Press({0, 0});
    for (float step = 1; step <= 6; ++step) {
      Pointer::Move(to * step / 6.F);
      Step();
    }
    // Keeping the finger still before letting go takes away the speed, so the content stays put on
    // release.
    Wait(holdSeconds);
    Pointer::Release(to);
  }

  Ref<ScrollView> view;
  std::vector<Ref<Button>> items;
};

TEST_F(ScrollViewTest, AFlickGlidesOnButAHeldDragStays) {
  BuildList(Axis::Vertical);
  // The window reaches from -200 to 200, so the first item, 200 high, has its centre at 100. At
  // -250 there is an item too, but outside the window it cannot be hit.
  EXPECT_EQ(PlaceOf(0).y, 100);
  EXPECT_FALSE(Input::TargetAt({0, -250}));
  Drag({0, 150}, 0.5F);
  Wait(1);
  EXPECT_NEAR(PlaceOf(0).y, 250, 1);
  Drag({0, 150});
  Wait(2);
  EXPECT_GT(PlaceOf(0).y, 700);
}

TEST_F(ScrollViewTest, TheEndsGiveALittleAndSpringBack) {
  BuildList(Axis::Vertical);
  Drag({0, -300});
  // The content follows less than half of the 300 dragged beyond its end.
  EXPECT_THAT(PlaceOf(0).y, testing::AllOf(testing::Lt(100), testing::Gt(-50)));
  Wait(1.5F);
  EXPECT_EQ(PlaceOf(0).y, 100);

  Pointer::Wheel({0, 0}, -100);
  EXPECT_EQ(PlaceOf(9).y, -100);
  items[0]->Owner().SetActive(false);
  Wait(1.5F);
  // With one item fewer the content is shorter, and the view must settle at the new end again.
  EXPECT_EQ(PlaceOf(9).y, -100);
}

TEST_F(ScrollViewTest, PagesTurnByShortSwipesTheWheelAndOnRequest) {
  BuildList(Axis::Horizontal, true);
  view->startingPage = 1;
  EXPECT_EQ(PlaceOf(1).x, 0);
  Step();
  std::vector<int> pages;
  const Subscription watching = view->CurrentPage().Subscribe([&](int page) { pages.push_back(page); });
  // A swipe of -60 turns to page 2, 30 is too short to turn back, and -400 moves on by two pages
  // of 200.
  for (const float distance : {-60.F, 30.F, -400.F}) {
    Drag({distance, 0});
    Wait(1);
  }
  EXPECT_EQ(PlaceOf(4).x, 0);
  // Three half turns go back only one page, from 4 to 3, and page 99 is limited to the last, 9.
  // The leading 1 in pages is the current value, reported on subscribing.
  for (int i = 0; i < 3; ++i) Pointer::Wheel({0, 0}, 0.5F);
  view->GoToPage(99);
  Wait(1.5F);
  EXPECT_THAT(pages, testing::ElementsAre(1, 2, 4, 3, 9));
  EXPECT_EQ(PlaceOf(9).x, 0);
}

TEST_F(ScrollViewTest, MirroredPagesFollowTheFinger) {
  Localization::Instance().SelectLocale({"ar"});
  BuildList(Axis::Horizontal, true);
  Step();
  // Arabic pages run to the left, so a swipe to the right brings the next one.
  Drag({60, 0});
  Wait(1);
  EXPECT_EQ(PlaceOf(1).x, 0);
}

TEST_F(ScrollViewTest, HavingNoPagesIsHarmless) {
  BuildList(Axis::Horizontal, true, 0);
  // The starting page does not exist either, and the current page stays 0.
  view->startingPage = 1;
  Step();
  Drag({-100, 0});
  Wait(1);
  EXPECT_EQ(view->CurrentPage().Value(), 0);
}

}  // namespace
}  // namespace Engine
