/*
 * Covers tracks that switch something instead of moving it: states, flags, sprites, texts and
 * one-shot sounds. Tests place the player at chosen times and look at the target within clips,
 * where they overlap, in gaps and after the stop. What remains after the stop depends on the kind
 * of track and, for sprites and texts, on the policy for the end of playback.
 */
#include "Game/Timeline/AudioOneShotTrack.h"
#include "Game/Timeline/SwitchTracks.h"
#include "Game/Timeline/TextDisplayTrack.h"
#include "Support/TimelineTest.h"

using namespace Corvel::Infrastructure;

namespace {

using SwitchTracksTest = TimelineTest;

TEST_F(SwitchTracksTest, TheLastFlagAndStateWinAndStay) {
  Ref<State> first;
  Ref<State> second;
  const auto machine = Build([&](SceneObject& object) {
    first = object.AddChild("First")->Add<State>();
    second = object.AddChild("Second")->Add<State>();
    object.Add<StateMachine>()->initialState = first;
  });
  const auto flag = target->Add<LocalBoolVariable>();
  auto& states = player->Add<SetStateTrack>(machine);
  states.postPlaybackState = PostPlaybackState::Revert;
  states.Clip(0, 2, {first}).Clip(1, 1, {second});
  player->Add<LocalBoolVariableTrack>(flag).Clip(0, 2, {false}).Clip(1, 1, {true});
  // Makes 2.5 seconds a time within the timeline at which no clip is active, so the last values
  // must hold by themselves.
  player->duration = 3;
  for (const float time : {0.5F, 1.5F, 2.5F}) {
    Show(time);
    EXPECT_EQ(flag->Value(), time > 1);
    EXPECT_EQ(second->IsRunning(), time > 1);
  }
  player->Stop();
  // The track is set to revert, yet a state that has been entered stays.
  EXPECT_TRUE(second->IsRunning());
}

TEST_F(SwitchTracksTest, ASpriteReturnsOutsideClipsAndAtTheStopOnlyOnRevert) {
  const auto image = target->Add<Image>();
  auto& track = player->Add<ImageSourceTrack>(image);
  track.Clip(0, 1, {"ui/star"}).Clip(2, 1, {"ui/heart"});
  for (const auto policy : {PostPlaybackState::Revert, PostPlaybackState::LeaveAsIs}) {
    // Each round starts from the coin again, as the last one may have left the heart in place.
    image->sprite = "ui/coin";
    Show(0.5F);
    Show(1.5F);
    EXPECT_EQ(image->sprite, "ui/coin");
    Show(3);
    // The policy is set after the clips were shown and just before the stop, so it has to be read
    // at the stop.
    track.postPlaybackState = policy;
    player->Stop();
    EXPECT_EQ(image->sprite, policy == PostPlaybackState::Revert ? "ui/coin" : "ui/heart");
  }
}

TEST_F(SwitchTracksTest, TextCrossFadesAndFallsBackToWhatOthersWroteLast) {
  const auto label = target->Add<Text>();
  label->text = "before";
  auto& track = player->Add<TextDisplayTrack>(label);
  track.postPlaybackState = PostPlaybackState::Revert;
  track.Clip(0, 2, {"A", {1, 0, 0}}).Clip(1, 2, {"B", {0, 1, 0}}).Clip(4, 1, {"C"});
  Show(1.75F);
  EXPECT_EQ(label->text, "B");
  // The clips overlap from 1 to 2, so B is 0.75 of the way in. Eased, that is 3 × 0.75² - 2 ×
  // 0.75³ = 0.84375, and A keeps the remaining 0.15625.
  EXPECT_EQ(label->color, (Color{0.15625F, 0.84375F, 0}));
  Show(3.5F);
  EXPECT_EQ(label->text, "before");
  // Written in a gap between clips, this replaces the earlier text as the one to fall back to.
  label->text = "meanwhile";
  Show(4.5F);
  EXPECT_EQ(label->text, "C");
  player->Stop();
  EXPECT_EQ(label->text, "meanwhile");
  EXPECT_EQ(label->color, Color());
}

TEST_F(SwitchTracksTest, ASoundPlaysOnceAndItsSourceIsTurnedOffEvenAfterTheStop) {
  const auto source = target->Add<AudioSource>();
  source->mute = true;
  player->Add<AudioOneShotTrack>(source).Clip(0.1F, 0.5F,
                                              {.clip = "cheer", .turnOffSourceOnCompletion = true});
  player->Play();
  Wait(0.4F);
  player->Stop();
  EXPECT_THAT(Audio().TakePlayed(), testing::ElementsAre("cheer"));
  EXPECT_FALSE(source->mute);
  // The clip ends at 0.6 seconds. The timeline stopped at 0.4, but at 0.65 the source must still
  // be muted again and the sound ended.
  Wait(0.25F);
  EXPECT_TRUE(source->mute);
  EXPECT_TRUE(Audio().Latest("cheer").stopped);
}

}  // namespace
