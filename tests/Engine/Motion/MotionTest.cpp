/*
 * Tests splines, tweens and damped motion by their positions after a known number of frames, at 60
 * a second. The fixture offers a target to move and a spline whose object stands 10 units up,
 * which shifts each expected point by that much.
 */
#include "Engine/Async/FrameLoop.h"
#include "Engine/Motion/SmoothDamp.h"
#include "Engine/Motion/Tween.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

using namespace Engine;

namespace {

class MotionTest : public EngineTest {
 protected:
  // The knots lie about 100, 224 and 500 apart, so an even pace cannot come from spacing them
  // evenly in percentage.
  MotionTest() { spline->knots = {{0, 0}, {100, 0}, {200, 200}, {700, 200}}; }

  Ref<SceneObject> target = Build([](auto&) {});
  Ref<Spline> spline = Build([](SceneObject& object) { object.position = {0, 10}; })->Add<Spline>();
};

TEST_F(MotionTest, ASplinePassesThroughItsKnotsAtAnEvenPace) {
  for (const bool closed : {false, true}) {
    spline->closed = closed;
    EXPECT_THAT(spline->PositionAt(spline->PercentageOfKnot(2)), IsNear(200, 210));
    for (float at = 0; at < 0.99F; at += 0.01F) {
      const float step = glm::distance(spline->PositionAt(at), spline->PositionAt(at + 0.001F));
      // A thousandth of the percentage must cover a thousandth of the length, give or take a
      // fifth.
      ASSERT_NEAR(step / spline->Length(), 0.001, 0.0002) << at;
    }
  }
}

TEST_F(MotionTest, PercentagesAreClampedOnAnOpenSplineAndWrappedOnAClosedOne) {
  EXPECT_THAT(spline->PositionAt(-1), IsNear(0, 10));
  EXPECT_THAT(spline->PositionAt(1.5F), IsNear(700, 210));
  EXPECT_THAT(spline->DirectionAt(1), IsNear(1, 0));
  spline->closed = true;
  // Both percentages wrap to 0.25.
  EXPECT_EQ(spline->PositionAt(-0.75F), spline->PositionAt(1.25F));
  // One knot, then none: the position falls back to the spline object's own place and the
  // direction to the right.
  for (const std::size_t count : {1, 0}) {
    spline->knots.resize(count);
    EXPECT_THAT(spline->PositionAt(0.5F), IsNear(0, 10));
    EXPECT_THAT(spline->DirectionAt(0.5F), IsNear(1, 0));
  }
}

TEST_F(MotionTest, ATweenWaitsMovesInGameTimeAndLandsExactly) {
  Frames().timeScale = 0.5F;
  const Task<> moving = Tween::Position(target, {100, 0}, 0.5F, {.delay = 0.25F});
  // At half speed, 60 frames are half a second of game time: 0.25 of delay and half of the
  // movement. The next 30 frames finish it.
  Step(60);
  EXPECT_THAT(target->position, IsNear(50, 0));
  Step(30);
  EXPECT_TRUE(moving.IsDone());
  EXPECT_EQ(target->position, Vec2(100, 0));
}

TEST_F(MotionTest, TweensCompleteQuietlyWhenTheSceneGoes) {
  const std::vector tweens = {Tween::Position(target, {100, 0}, 9), Tween::Shake(target, {28, 0}, 9),
                              Tween::AlongSpline(target, spline, 0, 1, 9)};
  ReplaceScene();
  Step();
  // The tasks count as completed, not canceled, so code that awaits a tween goes on normally.
  for (const Task<>& tween : tweens) EXPECT_TRUE(tween.IsDone() && !tween.IsCanceled());
}

TEST_F(MotionTest, OverlappingAndAbandonedShakesLeaveTheTargetWhereItWas) {
  target->position = {5, 5};
  std::optional abandoned = Tween::Shake(target, {28, 0}, 1);
  Step(2);
  EXPECT_GT(target->position.x, 20);
  // The second shake starts while the first holds the target off its place, so it must not take
  // that position for the resting one.
  const Task<> second = Tween::Shake(target, {28, 0}, 0.5F);
  Step(4);
  // Dropping the task frees the shake midway, and its offset has to go with it.
  abandoned.reset();
  Wait(0.5F);
  EXPECT_EQ(target->position, Vec2(5, 5));
}

TEST(SmoothDampTest, ArrivesWithoutSpeedingOrOvershooting) {
  Vec2 position{};
  Vec2 velocity{};
  for (int frame = 0; frame < 100; ++frame) {
    const Vec2 next = SmoothDamp(position, {500, 0}, velocity, 0.3F, 200, 0.05F);
    ASSERT_THAT(next.x,
                testing::AllOf(testing::Ge(position.x), testing::Le(std::min(position.x + 10, 500.F))));
    position = next;
  }
  EXPECT_THAT(position, IsNear(500, 0));
}

}  // namespace
