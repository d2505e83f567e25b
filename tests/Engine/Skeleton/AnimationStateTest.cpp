/*
 * Plays the animations of a small two-bone puppet through an AnimationState and checks the
 * resulting poses, draw order, events and queue, then checks that the reader refuses broken files.
 * Time moves only when a test calls Update; Apply then writes the pose into the skeleton. The
 * numbers in the tests follow from the keys in Puppet and its default fade of one second.
 */
#include <nlohmann/json.hpp>

#include "Engine/Skeleton/AnimationState.h"
#include "Engine/Skeleton/SkeletonReader.h"
#include "Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Rotation keys are added to the bone's own rotation. The arm has 5, so "rest" shows it at -100,
// "raise" at 40, "point" at 60 and "stretch" at 0.
constexpr auto Puppet = R"({
  "defaultMix": 1,
  "bones": [{"name": "arm", "rotation": 5}, {"name": "hand", "parent": "arm", "x": 10, "rotation": 90}],
  "slots": [{"name": "held", "bone": "hand"}, {"name": "glove", "bone": "hand"}],
  "animations": {
    "rest": {"duration": 1, "bones": {"arm": {"rotate": [[0, -105]], "translate": [[0, 8, 0]]}}},
    "raise": {"duration": 1, "bones": {"arm": {"rotate": [[0, 35]], "translate": [[0, 0, 0]]}},
              "slots": {"held": {"attachment": [[0, "flag"]]}}, "drawOrder": [[0.5, ["held"]]]},
    "point": {"duration": 1, "bones": {"arm": {"rotate": [[0, 55]]}}},
    "stretch": {"duration": 4, "bones": {"arm": {"rotate": [[0, -5]],
                "scale": [[1, 1, 1, "in"], [2, 3, 1, "step"], [3, 5, 1]]}}},
    "march": {"duration": 1, "events": [[0, "left"], [0.5, "right"]]}
  }
})";

class AnimationStateTest : public EngineTest {
 protected:
  AnimationStateTest() {
    listening += state.eventFired.Subscribe([this](auto&, auto& event) { heard.push_back(event.name); });
  }

  // Returns a reference into the live skeleton, so a later call changes what an earlier result
  // shows.
  const BonePose& ArmAfter(float seconds) {
    state.Update(seconds);
    state.Apply(skeleton);
    return skeleton.bones[0];
  }

  // The order of these members matters: skeleton and state are built from data, and listening,
  // declared last, is destroyed first, while the state and list its handlers use still exist.
  SkeletonData data = ReadSkeleton("puppet", Json::parse(Puppet));
  Skeleton skeleton{data};
  AnimationState state{data};
  std::vector<std::string> heard;
  Subscription listening;
};

TEST_F(AnimationStateTest, KeysEaseHoldAndStretchTheChildrenAlongTheParent) {
  state.SetAnimation(0, "stretch", false);
  EXPECT_FLOAT_EQ(ArmAfter(0.5F).scale.x, 1);
  // At 1.5 the "in" key is halfway to the next one; eased, that is 0.25 of the way from 1 to 3, so
  // 1.5. At 2.5 the "step" key still holds 3, and past the end the last key's 5 stays.
  EXPECT_FLOAT_EQ(ArmAfter(1).scale.x, 1.5F);
  EXPECT_FLOAT_EQ(ArmAfter(1).scale.x, 3);
  EXPECT_FLOAT_EQ(ArmAfter(9).scale.x, 5);

  // The arm is now at rotation 0 with x scale 5, so the hand's offset of 10 becomes 50 and the
  // mirrored skeleton makes it -50. The hand's y axis points along the arm's negative x, giving
  // -5, mirrored to 5.
  skeleton.scale.x = -1;
  skeleton.UpdateWorldTransform();
  EXPECT_NEAR(skeleton.WorldTransform(1).origin.x, -50, 1e-4);
  EXPECT_NEAR(skeleton.WorldTransform(1).yAxis.x, 5, 1e-4);
}

TEST_F(AnimationStateTest, FadesInAcrossAndOutOverALowerTrackWithoutADip) {
  state.SetAnimation(0, "rest", true);
  EXPECT_FLOAT_EQ(ArmAfter(0.1F).rotation, -100) << "the first pose does not fade in";

  state.SetAnimation(1, "raise", true);
  // Track 1 fades in over what track 0 shows: halfway from -100 to 40 is -30.
  EXPECT_FLOAT_EQ(ArmAfter(0.5F).rotation, -30);
  EXPECT_FLOAT_EQ(ArmAfter(0.5F).rotation, 40);

  state.SetAnimation(1, "point", true);
  // A quarter of the way from 40 to 60. "point" has no translate keys, so x goes a quarter of the
  // way from raise's 0 back to the 8 of "rest", which is 2.
  EXPECT_FLOAT_EQ(ArmAfter(0.25F).rotation, 45);
  EXPECT_FLOAT_EQ(skeleton.bones[0].position.x, 2) << "what only the old one keys returns to the lower track";
  EXPECT_NE(skeleton.slots[0], NoAttachment);

  state.SetEmptyAnimation(1, 2);
  EXPECT_FLOAT_EQ(ArmAfter(0).rotation, 45) << "interrupting a fade does not jump";
  // The interrupted fade runs on beneath the new one and has reached 60 by now. Halfway through
  // the two-second fade out, 60 and -100 give -20.
  EXPECT_FLOAT_EQ(ArmAfter(1).rotation, -20);
  EXPECT_EQ(skeleton.slots[0], NoAttachment);
  EXPECT_FLOAT_EQ(ArmAfter(1).rotation, -100);
  EXPECT_EQ(state.Current(1), nullptr);
}

TEST_F(AnimationStateTest, ADrawOrderHoldsFromItsKeyUntilTheNextFadeReachesItsThreshold) {
  const auto orderAfter = [&](float seconds) {
    ArmAfter(seconds);
    return skeleton.drawOrder;
  };
  // The threshold belongs to the entry being faded out. Its order from the key at 0.5 survives the
  // next fade at 0.7 but is dropped at 0.9.
  state.SetAnimation(0, "raise", false)->drawOrderThreshold = 0.8F;
  EXPECT_THAT(orderAfter(0.4F), ElementsAre(0, 1));
  EXPECT_THAT(orderAfter(0.2F), ElementsAre(1, 0));
  state.SetAnimation(0, "point", false);
  EXPECT_THAT(orderAfter(0.7F), ElementsAre(1, 0));
  EXPECT_THAT(orderAfter(0.2F), ElementsAre(0, 1));
}

TEST_F(AnimationStateTest, EventsFireOnceALoopHoweverTimeMoves) {
  const auto march = state.SetAnimation(0, "march", true);
  // The track time becomes 0, 0, 0.5, 1, 1 and 2.25. "left" is due at 0, 1 and 2, "right" at 0.5
  // and 1.5, and standing still repeats neither.
  for (const float delta : {0.F, 0.F, 0.5F, 0.5F, 0.F, 1.25F}) state.Update(delta);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("left", "right", "left", "right", "left"));

  for (const double time : {2.5, 2.5, 0.25, 0.75}) {
    // Listing march here keeps this Update from advancing it, so its time is set by hand. Moving
    // from 2.25 to 2.5 fires "right", staying or jumping back fires nothing, and 0.25 to 0.75
    // fires "right" again.
    state.Update(1, {march});
    march->trackTime = time;
    state.Update(0);
  }
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("right", "right"));

  march->eventThreshold = 0.5F;
  state.SetAnimation(0, "rest", true);
  // The old track goes from 0.75 to 1.05 and passes "left" with the fade at 0.3. It passes "right"
  // at 1.5 only when the fade is at 0.9, beyond the threshold of 0.5.
  state.Update(0.3F);
  state.Update(0.6F);
  EXPECT_THAT(heard, ElementsAre("left"));
}

TEST_F(AnimationStateTest, AQueueRunsInOrderAndHandlersMayChangeTracks) {
  const auto note = [&](auto& channel, std::string what) {
    listening += channel.Subscribe([=, this](auto& entry) { heard.push_back(entry->animation.name + what); });
  };
  note(state.started, " starts");
  note(state.disposed, " goes");
  listening += state.interrupted.Subscribe([&](auto& entry) {
    if (entry->animation.name == "rest") state.SetAnimation(3, "point", false);
  });

  state.SetAnimation(0, "rest", true);
  const auto raise = state.AddAnimation(0, *data.FindAnimation("raise"), false, 0.5F);
  state.AddAnimation(0, *data.FindAnimation("march"), false);
  state.Update(1.25F);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("rest starts"));
  state.Update(0.5F);
  // "raise" began at 1.5, after one loop of "rest" and the delay of 0.5, so at 1.75 it has played
  // 0.25.
  EXPECT_DOUBLE_EQ(raise->trackTime, 0.25);
  state.SetEmptyAnimation(0, 0);
  state.Update(0);
  // "march" is disposed of without having started, because the empty animation replaces the queue.
  EXPECT_THAT(heard, ElementsAre("raise starts", "point starts", "march goes", "<empty> starts",
                                 "<empty> goes", "raise goes", "rest goes"));
}

TEST_F(AnimationStateTest, AMalformedFileIsRefusedWithItsNameAndTheReason) {
  const std::tuple<const char*, const char*, const char*> faults[] = {
      {"/bones/0/parent", R"("hand")", "bone 'arm': there is no bone 'hand'"},
      {"/bones/1/name", R"("arm")", "used twice"},
      {"/bones", "7", "top level"},
      {"/skins", R"({"red": {"held": {"flag": {"picture": "nowhere"}}}})", "pictures/nowhere.svg"},
      {"/skins", R"({"red": {"lost": {"flag": {}}}})", "no slot 'lost'"},
      {"/animations/rest/bones/arm/rotate", "[]", "no keys"},
      {"/animations/rest/bones/arm/rotate", "[[1, 0], [0, 0]]", "time order"},
      {"/animations/rest/bones/arm/rotate", R"([[0, 0, "wobbly"]])", "no easing 'wobbly'"},
      {"/animations/rest/bones/arm/translate", "[[0, 1]]", "animation 'rest'"},
      {"/animations/march/events/1/0", "2", "outside its duration"},
  };
  for (const auto& [path, value, reason] : faults) {
    Json json = Json::parse(Puppet);
    // The pointer adds a missing member such as "skins" and replaces an existing one. Each case
    // parses Puppet afresh, so the faults do not add up. The first shows that a parent must be
    // listed before its child.
    json[Json::json_pointer(path)] = Json::parse(value);
    EXPECT_THAT([&] { ReadSkeleton("puppet.json", json); },
                testing::ThrowsMessage<AssetError>(
                    testing::AllOf(testing::HasSubstr("puppet.json"), testing::HasSubstr(reason))));
  }
}

}  // namespace
