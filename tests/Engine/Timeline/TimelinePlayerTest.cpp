/*
 * Checks that timeline tracks give their targets the right values at a given time, and that the
 * player runs, loops, ends and rebinds properly. Some tests show chosen times directly, others
 * call Play and let frames pass. ProbeMixer makes clip blending visible by writing weights,
 * progress and finished runs into the target's position and rotation.
 */
#include "Engine/Timeline/ActivationTrack.h"
#include "Engine/Timeline/ClipTrack.h"
#include "Engine/Timeline/KeyFrameTracks.h"
#include "Support/TimelineTest.h"

using namespace Engine;
using testing::FloatNear;
using testing::Pointwise;

namespace {

/// Writes the weighted sum of its clips into x, and the progress of the last active one into y.
class ProbeMixer final : public TimelineClipMixer<SceneObject, float> {
 public:
  static constexpr bool Blends = true;

 private:
  void Mix(SceneObject& target) override {
    // A progress of -1 stands for no active clip, which 0 could not, as a clip has that at its
    // start.
    target.position = {0, LastActive() != nullptr ? LastActive()->progress : -1};
    for (const Input& input : inputs) target.position.x += input.weight * input.settings;
  }

  // Counts its calls, so a test can tell that a playback finished exactly once.
  void Finish(SceneObject& target) override { ++target.rotation; }
};

using ProbeTrack = ClipTrack<ProbeMixer>;

TEST_F(TimelineTest, KeysEaseIntoTheirValuesAndHoldOutside) {
  // Keys may be added out of order. An ease belongs to the key it leads to: at 1.5, In gives a
  // quarter of the way from 10 to 20, and Step holds 20 until 3.
  player->Add<RotationTrack>(target).Key(1, 10).Key(3, 50, Ease::Step).Key(2, 20, Ease::In);
  for (const auto& [time, expected] : {std::pair{0.F, 10.F}, {1.5F, 12.5F}, {2.9F, 20}, {3, 50}, {9, 50}}) {
    Show(time);
    EXPECT_FLOAT_EQ(target->rotation, expected) << time;
  }
}

TEST(EaseTest, EveryEaseRunsFromStartToEndAndNoneButStepJumps) {
  for (const Ease ease : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::OutBack, Ease::InBack}) {
    EXPECT_EQ(Eased(ease, 0), 0);
    EXPECT_EQ(Eased(ease, 1), 1);
    // Starts below 0 and ends above 1, so a jump at either end would show too.
    for (float t = -0.01F; t < 1.01F; t += 0.001F) ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001F), 0.01);
  }
  EXPECT_EQ(Eased(Ease::Step, 0.999F), 0);
  EXPECT_EQ(Eased(Ease::Step, 1), 1);
  EXPECT_FLOAT_EQ(Eased(Ease::In, 0.5F), 0.25F);
  EXPECT_GT(Eased(Ease::OutBack, 0.8F), 1);
  EXPECT_LT(Eased(Ease::InBack, 0.2F), 0);
}

TEST_F(TimelineTest, ClipsBlendEaseAndExtrapolateUpToTheNextClip) {
  auto& track = player->Add<ProbeTrack>(target);
  // Clips take start, length and value. At 2.5 the first two overlap with equal weight, giving 15.
  // Hold keeps 20 at 4.5 until the clip at 5 takes over; the clip from 5 to 6 has no hold and
  // leaves 0. A clip's end is exclusive, so 10 shows nothing.
  track.Clip(1, 2, 10).HoldBefore().Clip(2, 2, 20).Hold().Clip(5, 1, 30).Clip(8, 2, 40);
  player->duration = 12;
  const std::vector<std::array<float, 3>> cases = {{0, 10, 0}, {2.5F, 15, 0.25F}, {4.5F, 20, 1},
                                                   {5, 30, 0}, {7.25F, 0, -1},    {8.5F, 40, 0.25F},
                                                   {10, 0, -1}};
  for (const auto& expected : cases) {
    Show(expected[0]);
    EXPECT_THAT((std::array{player->time, target->position.x, target->position.y}),
                Pointwise(FloatNear(1e-4F), expected));
  }
}

TEST_F(TimelineTest, EndsExactlyOnItsLastFrameAndCanBeReplayed) {
  player->Add<ProbeTrack>(target).Clip(0.1F, 0.21F, 7);
  player->Add<ActivationTrack>(target).Active(0.1F, 0.31F);
  for (const float playback : {1.F, 2.F}) {
    player->Play();
    // Play shows the first frame at once; on the second round it has to undo the active state left
    // by the first.
    EXPECT_FALSE(target->IsActive());
    Wait(0.4F);
    // Here the clip ends together with the timeline, and its final state stays: value 7 at
    // progress 1.
    EXPECT_EQ(target->position, Vec2(7, 1));
    EXPECT_TRUE(target->IsActive());
    EXPECT_EQ(target->rotation, playback);
  }
}

TEST_F(TimelineTest, AClipBetweenTwoFramesIsStillSeenOnce) {
  // The clip is over after 0.004 seconds, well within the first frame, so that frame must still
  // show it and the next must clear it.
  player->Add<ProbeTrack>(target).Clip(0.002F, 0.002F, 7);
  player->duration = 1;
  player->Play();
  Step();
  EXPECT_EQ(target->position, Vec2(7, 1));
  Step();
  EXPECT_EQ(target->position.x, 0);
}

TEST_F(TimelineTest, LoopsInGameTimeWheneverItIsEnabled) {
  player->Add<RotationTrack>(target).Key(0, 0).Key(1, 100);
  player->loop = player->playOnEnable = true;
  // Playing on enable needs a change from disabled to enabled. Then 2.5 seconds at half speed are
  // 1.25 of game time, a quarter into the second loop.
  player->SetEnabled(false);
  player->SetEnabled(true);
  Frames().timeScale = 0.5F;
  Wait(2.5F);
  EXPECT_NEAR(target->rotation, 25, 1);
}

TEST_F(TimelineTest, RebindsByTheStartOfTheStreamName) {
  player->Add<AlphaTrack>(nullptr, "Card Fade (1)").Key(0, 0.5F);
  player->Add<RotationTrack>(nullptr, "Other").Key(0, 90);
  player->Bind("Card Fade", target);
  // The first evaluation finds no CanvasGroup on the target; the second must notice the one added
  // since.
  player->Evaluate();
  const auto addedLater = target->Add<CanvasGroup>();
  player->Evaluate();
  EXPECT_EQ(addedLater->alpha, 0.5F);
  EXPECT_EQ(target->rotation, 0);
}

TEST_F(TimelineTest, ATrackMayStopItsOwnPlayerAndATargetMayGo) {
  player->Add<ActivationTrack>(player).Active(0, 0.2F);
  // The clip lasts until 1, so a player that has stopped by 0.3 was stopped by its own activation
  // track.
  player->Add<ProbeTrack>(target).Clip(0, 1, 7);
  player->Play();
  target->Destroy();
  Wait(0.3F);
  EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
