/*
 * Puts small scene components on two plain objects and a straight spline, steps the frames and
 * checks where things end up. The objects start at (5, 5) and (300, 80), so the expected positions
 * can be worked out by hand.
 */
#include "Engine/Drawing/Camera.h"
#include "Game/Animation/HandController.h"
#include "Game/Animation/ObjectFollower.h"
#include "Game/Animation/Positions.h"
#include "Game/Animation/ShakeCamera.h"
#include "Game/Animation/SplinePositionConstraint2D.h"
#include "Game/Animation/UpdateTrigger.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

using namespace Corvel::Infrastructure;

namespace {

class SceneHelpersTest : public EngineTest {
 protected:
  SceneHelpersTest() { spline->knots = {{0, 0}, {0, 200}}; }

  Ref<SceneObject> object = Build([](SceneObject& built) { built.position = {5, 5}; });
  Ref<SceneObject> other = Build([](SceneObject& built) { built.position = {300, 80}; });
  Ref<Spline> spline = Build([](auto&) {})->Add<Spline>();
};

TEST_F(SceneHelpersTest, AFollowerJumpsIntoPlaceAndThenTrailsAlongItsAxes) {
  const auto following = object->Add<ObjectFollower>();
  following->follower = object;
  following->targetToFollow = other;
  following->offset = {20, 20};
  following->maxSpeed = 1000;
  Step(2);
  // The first move is a jump to 300 + 20 on the x axis; y keeps its 5, although the offset names
  // both axes.
  EXPECT_THAT(object->position, IsNear(320, 5));
  other->position.x = 400;
  Wait(1);
  // The goal is now 420, and after a second the follower is still on its way there.
  EXPECT_NEAR(object->position.x, 380, 5);
}

TEST_F(SceneHelpersTest, TheCameraShakesOnlyWhileAskedTo) {
  const auto shake = other->Add<ShakeCamera>();
  shake->SetEnabled(false);
  const auto camera = object->Add<Camera>();
  object->Add<VirtualCamera>();
  for (const bool enabled : {true, false}) {
    shake->SetEnabled(enabled);
    Step();
    EXPECT_EQ(camera->shake != Vec2(), enabled);
  }
}

TEST_F(SceneHelpersTest, ASplineConstraintClampsOnlyOnAnOpenSpline) {
  const auto constraint = object->Add<SplinePositionConstraint2D>();
  constraint->spline = spline;
  // Past the end of an open spline the value counts as 1, which is the knot at (0, 200).
  constraint->percentage = 1.25F;
  Step();
  EXPECT_EQ(constraint->Percentage(), 1);
  EXPECT_THAT(object->position, IsNear(0, 200));
  // Closed, the path is 400 long and 1.25 wraps to a quarter of it, or 100. The clamp above must
  // therefore leave the stored percentage alone.
  spline->closed = true;
  Step();
  EXPECT_THAT(object->position, IsNear(0, 100));
}

TEST_F(SceneHelpersTest, APositionConstraintHoldsOnlyWhileItsSwitchIsActive) {
  const auto constraint = object->Add<PositionConstraint>();
  constraint->source = other;
  constraint->SetEnabled(false);
  const auto activator = other->Add<ActivatePositionConstraint>();
  activator->constraint = constraint;
  Step();
  // Switching off must release the constraint before the source moves, or the object would follow
  // it to the origin.
  activator->SetEnabled(false);
  other->position = {};
  Step();
  EXPECT_THAT(object->position, IsNear(300, 80));
}

TEST_F(SceneHelpersTest, TheHandRunsItsSplineOnceAndReturnsEvenIfAskedTwice) {
  const auto hand = other->Add<HandController>();
  hand->spline = spline;
  hand->target = object;
  hand->DoAction();
  Step(60);
  EXPECT_THAT(object->position, IsNear(0, 100));
  // This call comes halfway through the run. Were the start position taken anew, the hand would
  // return to (0, 100) instead of (5, 5).
  hand->DoAction();
  Wait(3);
  EXPECT_THAT(object->position, IsNear(5, 5));
}

TEST_F(SceneHelpersTest, APositionIsCopiedInTheFrameInWhichAnEarlierUpdateMovedIt) {
  const Subscription moving =
      object->Add<UpdateTrigger>()->OnUpdate.Subscribe([&] { object->position.x += 10; });
  const auto synchronizer = other->Add<PositionSynchronizer>();
  synchronizer->source = object;
  synchronizer->target = other;
  Step(2);
  // Two updates of 10 give 25; a copy made before the update would lag behind at 15.
  EXPECT_EQ(other->position, Vec2(25, 5));
}

}  // namespace
