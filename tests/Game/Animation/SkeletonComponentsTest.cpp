/*
 * Dresses, animates and follows a koala skeleton and checks it by the attachments its slots show,
 * by bone positions and by the log. Most tests build the koala in a scene and then step or pose
 * it, since skins, events and followers take effect through the running skeleton. The last one
 * works on bare animation keys.
 */
#include "Game/Animation/LipSync.h"
#include "Game/Animation/SetSkeletonAnimation.h"
#include "Game/Animation/SkeletonAnimationListener.h"
#include "Game/Animation/SkeletonBoneFollower.h"
#include "Game/Animation/SkeletonEvents.h"
#include "Game/Animation/SkeletonTimelinesExtensions.h"
#include "Support/KoalaTest.h"

using namespace Corvel::Infrastructure;
using testing::HasSubstr;

namespace {

using SkeletonComponentsTest = KoalaTest;

TEST_F(SkeletonComponentsTest, SkinsStackOverTheBaseSkinAndReallyComeOff) {
  Ref<AddSkeletonSkin> tiger;
  const SharedSkin crown = Outfit("hat-crown")->Skin();
  Build([&](SceneObject& object) {
    // The component is added before the koala that it dresses, so its skin must still arrive when
    // the target comes later in the same object.
    tiger = object.Add<AddSkeletonSkin>();
    AddKoala(object);
    tiger->target = wardrobe;
    tiger->skin = Outfit("body-tiger");
    wardrobe->AddSkin(crown);
  });
  // The crown is now worn twice, so the first removal must leave it on and the second take it off.
  wardrobe->AddSkin(crown);
  // A name without a skin must leave the other skins as they are.
  wardrobe->AddSkin(Outfit("no-such-skin")->Skin());
  wardrobe->RemoveSkin(crown);
  EXPECT_THAT(Shown("hat"), HasSubstr("crown"));
  EXPECT_THAT(Shown("head"), HasSubstr("tiger"));

  wardrobe->RemoveSkin(crown);
  tiger->SetEnabled(false);
  EXPECT_EQ(Shown("hat"), "");
  // With the tiger gone the head falls back to the base skin, whereas the hat slot, which has
  // nothing there, is empty.
  EXPECT_THAT(Shown("head"), HasSubstr("panda"));
  tiger->SetEnabled(true);
}

TEST_F(SkeletonComponentsTest, AnAnimationPlaysWhileItsComponentIsActiveAndItsEventsAreHeard) {
  Ref<SetSkeletonAnimation> swing;
  Ref<SceneObject> rock;
  Build([&](SceneObject& object) {
    AddKoala(object);
    const auto listener = object.Add<SkeletonAnimationListener>();
    listener->skeletonAnimation = koala;
    // Turns off the listener's lines about ended animations, which the last check relies on.
    listener->animationEnd = false;
    swing = object.Add<SetSkeletonAnimation>();
    swing->skeletonAnimation = koala;
    swing->animations = {{Move("swing")}};
    const auto smash = object.Add<BindSkeletonEventToActiveState>();
    smash->skeletonAnimation = koala;
    smash->target = rock = object.AddChild("Rock");
    smash->eventNames = {"hit"};
  });
  // The wait starts before time moves, so that the event can't be missed.
  const Task<> hit = SkeletonAnimationExtensions::WaitForEvent(*koala, "hit");
  // The hit falls between 0.65 and 0.75 seconds; the rock is still active at the first check and
  // hidden at the second.
  Wait(0.65F);
  EXPECT_TRUE(rock->IsActive() && !hit.IsDone());
  Wait(0.1F);
  EXPECT_TRUE(!rock->IsActive() && hit.IsDone());

  swing->SetEnabled(false);
  // Leaves time for the animation to fade out before its track is expected to be empty.
  Wait(0.3F);
  EXPECT_EQ(koala->State().Current(10), nullptr);
  EXPECT_THAT(log, testing::Contains("[10]: swing started. TrackTime: 0, Duration: 1.3"));
  EXPECT_THAT(log, testing::Not(testing::Contains(HasSubstr(" ended."))));
}

TEST_F(SkeletonComponentsTest, AFollowerStaysOnItsBoneFromAnyParentAndWhenTurnedRound) {
  std::vector<Ref<SkeletonBoneFollower>> followers;
  Build([&](SceneObject& scene) {
    const auto mirror = scene.AddChild("Mirror");
    // A mirrored parent flips whatever is below it, so this follower must undo the flip, while the
    // other one must undo a shift and a turn.
    mirror->scale = {-1, 1};
    const auto body = scene.AddChild("Koala");
    body->position = {300, 40};
    body->rotation = 20;
    AddKoala(*body);
    for (const auto& parent : {mirror, body}) {
      followers.push_back(parent->AddChild("Spark")->Add<SkeletonBoneFollower>());
      followers.back()->skeletonRenderer = koala;
      followers.back()->boneName = "hammer-head";
    }
  });
  // Turns the skeleton itself round, on top of what the parents do.
  koala->GetSkeleton().scale.x = -1;
  koala->State().SetAnimation(0, "swing", false);
  for (int frame = 0; frame < 50; ++frame) {
    Step();
    const Affine bone = BoneInWorld("hammer-head");
    for (const auto& follower : followers) {
      const Affine placed = follower->Owner().WorldTransform();
      ASSERT_LT(glm::distance(placed.origin, bone.origin), 0.01F);
      // The follower takes the direction of the bone but not its scale, so the bone's axis is
      // brought to length 1 first.
      ASSERT_LT(glm::distance(placed.xAxis, glm::normalize(bone.xAxis)), 0.01F);
      // The turn shows as a negative y scale, under either parent.
      ASSERT_EQ(follower->Owner().scale.y, -1);
    }
  }
}

TEST_F(SkeletonComponentsTest, ASpokenLineMovesTheMouthAndReplacesAnAnimationOfItsName) {
  const auto line = LipSyncAnimationReferenceAsset::CreateWith(Rig(), "wave", {});
  line->lipSyncTimeline = LipSyncTimeline::Load("speech-1");
  const auto lines = Asset::Create<LipSyncSkeletonDataModifier>("Lines");
  lines->lipSyncAnimations = {line};
  // The modifier is set before the koala is built, so that its data already holds the spoken line.
  Rig()->modifiers = {lines};
  Build([&](SceneObject& object) { AddKoala(object); });
  EXPECT_EQ(line->Get().duration, line->Duration());

  for (const MouthCue& cue : line->lipSyncTimeline.mouthCues) {
    // The still pose named after the cue serves as the reference for what the mouth should show.
    koala->State().SetAnimation(0, "pose_lip_sync_" + NameOf(cue.value), false);
    koala->Pose();
    const std::string posed = Shown("mouth");
    // Clears the reference pose, which might otherwise stay on the mouth and make the comparison
    // succeed by itself.
    koala->ClearState();
    koala->State().SetAnimation(0, line->Get(), false);
    // The middle of a cue keeps clear of its borders: one from 0.2 to 0.4 is looked at in 0.3.
    koala->Advance((cue.start + cue.end) / 2);
    EXPECT_EQ(Shown("mouth"), posed) << cue.ToString();
  }

  // Data without the mouth poses still gets the animation, but with no slot in it.
  SkeletonData withoutPoses;
  lines->Apply(withoutPoses);
  EXPECT_THAT(withoutPoses.FindAnimation("wave")->slots, testing::IsEmpty());
}

TEST_F(SkeletonComponentsTest, ACharacterOfTheInterfaceCanBeDressedToo) {
  const auto object =
      Build([](SceneObject& root) { root.Add<SkeletonGraphic>()->skeletonDataAsset = Rig(); });
  const auto skinable = object->Add<SkinableObject>();
  skinable->skeletonComponent = object->Add<SkeletonGraphicComponent>();
  skinable->AddSkin(Outfit("hat-crown")->Skin());
  EXPECT_NE(object->Get<SkeletonGraphic>()->GetSkeleton().AttachmentOf(*Rig()->Data().FindSlot("hat")),
            nullptr);
}

TEST_F(SkeletonComponentsTest, KeysAreStraightenedUpToTheGivenOne) {
  using enum BoneKeys::Easing;
  // Stepped keys hold their value, so before the change the value at 0.5 would be 0 and not 2.
  BoneKeys keys{.keys = {{0, {0, 0}, Step}, {1, {4, 0}, Step}, {2, {8, 0}, Step}}};
  SkeletonTimelinesExtensions::SetLinearInterpolationForAllKeyFrames(keys, 2);
  EXPECT_EQ(keys.ValueAt(0.5F).x, 2);
  // The second stretch is still stepped: at 1.5 the value stays at 4, where a straight line would
  // give 6.
  EXPECT_EQ(keys.ValueAt(1.5F), SkeletonTimelinesExtensions::GetValueFor(keys, 1));
}

}  // namespace
