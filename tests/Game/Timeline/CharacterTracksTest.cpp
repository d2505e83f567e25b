/*
 * Runs timelines against an animated koala and checks animation clips, skins, walks along lines
 * and splines, and the gaze. The fixture builds one scene in which idle and blink play on entries
 * 0 and 1, and two states turn the skeleton right or left. Clips then act on entry 10 for plain
 * animations and entry 5 for movement, so the base animations can go on beneath them. Tests
 * advance time by waiting or stepping and compare the body, the bones and the track entries with
 * values worked out from the clip times.
 */
#include "Engine/Timeline/TimelinePlayer.h"
#include "Game/Animation/SkeletonBoneFollower.h"
#include "Game/Animation/TrackInitializers.h"
#include "Game/Infrastructure/States/StateMachine.h"
#include "Game/Timeline/CharacterPositionTracks.h"
#include "Game/Timeline/LookAtTargetTrack.h"
#include "Game/Timeline/SkeletonTracks.h"
#include "Support/KoalaTest.h"

using namespace Corvel::Infrastructure;
using testing::HasSubstr;

namespace {

class CharacterTracksTest : public KoalaTest {
 protected:
  CharacterTracksTest() {
    scene = Build([this](SceneObject& root) {
      timeline = root.Add<TimelinePlayer>();
      body = root.AddChild("Koala");
      AddKoala(*body);
      manager = body->Add<TimelineSkeletonAnimation>();
      const auto first = body->Add<SkeletonAnimationTrackInitializer>();
      first->skeletonGraphic = koala;
      first->initialTracks = {{Move("idle"), 0, true}, {Move("blink"), 1, true}};
      const auto sides = body->AddChild("Sides")->Add<StateMachine>();
      // The right-hand state is both remembered for the controllers and made the initial one, so
      // the koala starts out facing right.
      sides->initialState = right = Side(sides, 1);
      left = Side(sides, -1);
    });
    // Events are counted by name, which lets a test notice one that fired twice or was missed.
    listening = koala->State().eventFired.Subscribe([this](auto&, auto& event) { ++heard[event.name]; });
  }

  Ref<State> Side(SceneObject& sides, int sign) const {
    const auto state = sides.AddChild("Side")->Add<State>();
    const auto direction = state->Owner().Add<SkeletonDirection>();
    direction->skeletonRenderer = koala;
    // A sign of -1 flips the skeleton and also gives a multiplier of -1; a sign of 1 leaves both
    // unflipped.
    direction->flipX = sign < 0;
    direction->multiplier = sign;
    return state;
  }

  // Works for controller types that have these five fields. The body is both the owner of the
  // controller and the object it moves.
  template <class Controller>
  Ref<Controller> AddController() const {
    const auto controller = body->Add<Controller>();
    controller->animationManager = manager;
    controller->target = body;
    controller->right = right;
    controller->left = left;
    return controller;
  }

  Ref<WalkController> AddWalker() const {
    const auto walker = AddController<WalkController>();
    walker->walkAnimation = Move("walk");
    walker->cycleConfiguration.animationSpeed = std::numeric_limits<float>::infinity();
    return walker;
  }

  Ref<SceneObject> Marker(Vec2 position) const {
    const auto marker = scene->AddChild("Marker");
    marker->position = position;
    return marker;
  }

  float DistanceTo(Vec2 point) const { return glm::distance(body->position, point); }

  Ref<SceneObject> scene;
  Ref<SceneObject> body;
  Ref<TimelinePlayer> timeline;
  Ref<TimelineSkeletonAnimation> manager;
  Ref<State> right;
  Ref<State> left;
  std::map<std::string, int> heard;
  // Declared after the map that its callback writes to, so it is destroyed first.
  Subscription listening;
};

TEST_F(CharacterTracksTest, AClipOwnsItsEntryWhileTheOtherTracksRunOn) {
  auto& track = timeline->Add<SkeletonAnimationTrack>(koala).Clip(0, 1.3F, {Move("swing")});
  track.Clip(1.3F, 1.3F, {Move("swing")});
  timeline->Play();
  const auto swing = koala->State().Current(10);
  const double blinkTime = koala->State().Current(1)->trackTime;
  Wait(1.5F);
  // The second clip plays the same animation and goes on with the same entry, but its time starts
  // again: 1.5 - 1.3 = 0.2.
  EXPECT_EQ(koala->State().Current(10), swing);
  EXPECT_NEAR(swing->trackTime, 0.2, 1e-3);
  // The blink advances by the full 1.5 seconds, so the clip on entry 10 did not restart or hold
  // it.
  EXPECT_NEAR(koala->State().Current(1)->trackTime, blinkTime + 1.5, 1e-3);
  Wait(1.1F);
  EXPECT_EQ(heard["hit"], 2);

  timeline->Play();
  // The replay starts while the entry of the first run still exists, and it must fire one hit for
  // each of the two clips again. The pose is still there at 2.6 seconds and released 0.1 seconds
  // later.
  Wait(2.6F);
  EXPECT_EQ(heard["hit"], 4) << "played again while the last pose lingered";
  EXPECT_NE(koala->State().Current(10), nullptr);
  Wait(0.1F);
  EXPECT_EQ(koala->State().Current(10), nullptr);
}

TEST_F(CharacterTracksTest, ALoopingTimelineFiresTheFirstEventEachTimeRoundAndMayLeaveItsPose) {
  auto& track = timeline->Add<SkeletonAnimationTrack>(koala);
  track.postPlaybackState = PostPlaybackState::LeaveAsIs;
  track.Clip(0, 0.59F, {Move("walk"), true});
  timeline->loop = true;
  timeline->Play();
  Wait(1.7F);
  timeline->Stop();
  Wait(1);
  // Rounds begin at 0, 0.59 and 1.18 seconds, and two footsteps in each make six.
  EXPECT_EQ(heard["footstep"], 6);
  // The third round had reached 1.7 - 1.18 = 0.52 seconds at the stop. The second of waiting since
  // then must not have moved the pose on.
  EXPECT_NEAR(koala->State().Current(10)->trackTime, 0.52, 1e-3);
}

TEST_F(CharacterTracksTest, AnEmptyClipFadesOutOnceAndSkinsLastAsLongAsTheirClips) {
  // The second clip names no animation, so it mixes the wave out over its first half second, from
  // 1 to 1.5.
  timeline->Add<SkeletonAnimationTrack>(koala).Clip(0, 1, {Move("wave")}).Clip(1, 2, {.mixDuration = 0.5F});
  timeline->Add<SkeletonSkinTrack>(body).Clip(0, 1, {Outfit("hat-crown")});
  timeline->Add<SkeletonSkinTrack>(body).Clip(0.5F, 1.5F, {Outfit("body-tiger")});
  timeline->Play();
  Wait(0.75F);
  EXPECT_THAT(Shown("hat"), HasSubstr("crown"));
  Wait(0.5F);
  // At 1.25 seconds the fade is (1.25 - 1) / 0.5 = 0.5 done. The hat's clip ended at 1, while the
  // tiger's runs from 0.5 to 2.
  EXPECT_NEAR(koala->State().Current(10)->MixProgress(), 0.5, 1e-3);
  EXPECT_EQ(Shown("hat"), "");
  EXPECT_THAT(Shown("head"), HasSubstr("tiger"));
  Wait(0.5F);
  // The entry is gone at 1.75 seconds although the empty clip lasts until 3, so the fade does not
  // start over.
  EXPECT_EQ(koala->State().Current(10), nullptr);
}

TEST_F(CharacterTracksTest, AWalkHeadsForItsEndOnEverySlope) {
  const auto walker = AddWalker();
  const auto end = Marker({});
  auto& track = timeline->Add<CharacterPositionTrack>(walker).Clip(0, 2, {Marker({}), end});
  for (const Vec2 goal : {Vec2(400, 200), Vec2(400, -200), Vec2(-400, 200), Vec2(-400, -200)}) {
    end->position = goal;
    // Speed is given without direction: 400 / 2 and 200 / 2 for each of the four goals. The end
    // marker moves after the clip was made, so its position has to be read afresh.
    EXPECT_EQ(SpeedInUnitsPerSecond(track.Clips()[0]), Vec2(200, 100));
    timeline->Play();
    Wait(1.5F);
    EXPECT_LT(DistanceTo(goal * 0.75F), 0.1F);
    // Dividing by 400 gives 1 for goals on the right and -1 for those on the left, which is the
    // facing expected of the skeleton.
    EXPECT_EQ(koala->GetSkeleton().scale.x, goal.x / 400);
    timeline->Stop();
    // Stopping at 1.5 of 2 seconds puts the body at the end of the walk, not at the three quarters
    // it had reached.
    EXPECT_EQ(body->position, goal);
  }
}

TEST_F(CharacterTracksTest, AWalkThatASlowFrameSkippedDoesNotEndTheNextOne) {
  const auto middle = Marker({10, 0});
  timeline->Add<CharacterPositionTrack>(AddWalker())
      .Clip(0.002F, 0.004F, {Marker({}), middle})
      .Clip(0.006F, 2, {middle, Marker({410, 0})});
  timeline->Play();
  Wait(1);
  EXPECT_LT(DistanceTo({208.8F, 0}), 0.1F);
}

TEST_F(CharacterTracksTest, TheFeetStayPlantedAndAReleasedWalkSettlesWithoutASnap) {
  manager->releaseMixDuration = 0.15F;
  timeline->Add<CharacterPositionTrack>(AddWalker()).Clip(0, 2, {Marker({}), Marker({400, 0})});
  timeline->Play();
  for (int frame = 1; frame <= 140; ++frame) {
    const Vec2 front = BoneInWorld("ankle-front").origin;
    const Vec2 back = BoneInWorld("ankle-back").origin;
    Step();
    // Compares how far each ankle moved in the world during one step. The braces make minmax
    // return values, so the bindings don't refer to temporaries.
    const auto [least, most] = std::minmax({glm::distance(front, BoneInWorld("ankle-front").origin),
                                            glm::distance(back, BoneInWorld("ankle-back").origin)});
    EXPECT_LT(most, 14) << frame;
    // Between the blend in and the end of the walk, at least one foot has to stay almost still,
    // although the body advances 400 / 120, about 3.3 units, a frame. The looser limit of 14 above
    // holds throughout and catches a snap when the walk is released.
    EXPECT_TRUE(frame < 13 || frame > 120 || least < 0.5F) << frame << ": " << least;
  }
  EXPECT_EQ(koala->State().Current(5), nullptr);
}

TEST_F(CharacterTracksTest, ASplineWalkFollowsItsGaitBackwardsAndMayFaceTheOtherWay) {
  const auto road = scene->Add<Spline>();
  road->knots = {{0, 0}, {1000, 1000}};
  const auto mover = AddController<SplineWithCycleMovementController>();
  mover->movementAnimation = Move("walk");
  mover->cycleConfiguration = {{{{0.5F, 0}, {1, 1}}}, 0.3F};
  timeline->Add<CharacterPathPositionTrack>(body)
      .Clip(0, 2, {road, 0.8F, 0.2F, nullptr, true})
      .Clip(2, 1, {road, 0.2F, 0, right->Owner().Get<SkeletonDirection>()});
  timeline->Play();
  Wait(1.4F);
  // Even movement would be at 0.8 - 0.6 × 0.7 = 0.38 of the road after 1.4 of 2 seconds. The body
  // is at 0.5 because it follows the movement curve of the gait.
  EXPECT_LT(DistanceTo({500, 500}), 1);
  // The road climbs at 45 degrees and the body leans by half of that.
  EXPECT_NEAR(body->rotation, 22.5, 0.1);
  EXPECT_NEAR(koala->State().Current(5)->trackTime, 2.8, 1e-3);
  EXPECT_EQ(koala->GetSkeleton().scale.x, -1);
  Wait(1);
  EXPECT_EQ(koala->GetSkeleton().scale.x, 1);
}

TEST_F(CharacterTracksTest, TheEyesGlideTowardsATargetAndBack) {
  const auto look = body->AddChild("Head", [&](SceneObject& head) {
    const auto follower = head.Add<SkeletonBoneFollower>();
    follower->skeletonRenderer = koala;
    follower->boneName = "head";
    const auto controller = head.Add<LookAtTargetController>();
    controller->skeletonAnimation = koala;
    controller->controlReference = head.AddChild("Rest");
    controller->control = head.AddChild("Gaze")->Add<BoneOverride>();
    controller->control->skeletonRenderer = koala;
    controller->control->boneName = "gaze";
    controller->controlReference->position = controller->control->Owner().position = {8, 73};
    controller->radius = 6;
    controller->speed = 30;
  });
  // Measures the gaze from its resting place on the head, so movement of the head itself does not
  // count.
  const auto glance = [&] { return BoneInWorld("gaze").origin - BoneInWorld("head").Point({8, 73}); };
  timeline->Add<LookAtTargetTrack>(look).Clip(0, 1, {Marker({-9000, 200})});
  // The timeline outlasts the clip by a second, leaving time for the eyes to return while it is
  // still playing.
  timeline->duration = 2;
  timeline->Play();
  Wait(0.1F);
  // At 30 units a second the eyes can have moved 3 units after 0.1 seconds. The far target would
  // take them to the radius of 6, and they reach it later.
  EXPECT_THAT(glance().x, testing::AllOf(testing::Lt(-1), testing::Gt(-3.1F)));
  Wait(0.8F);
  EXPECT_LT(glm::distance(glance(), {-6, 0}), 0.2F);
  Wait(0.6F);
  EXPECT_EQ(look->Get<LookAtTargetController>()->control->weight, 0);
}

}  // namespace
