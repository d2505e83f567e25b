/*
 * Checks the tasks that stand for timeline playback: when they complete, what is visible by then,
 * and that they complete normally even if the player is switched off, destroyed or lost with its
 * scene, or the sequence is cancelled.
 */
#include "Engine/Timeline/KeyFrameTracks.h"
#include "Game/Infrastructure/TimelinePlaybackExtensions.h"
#include "Support/TimelineTest.h"

using namespace Corvel::Infrastructure;

namespace {

TEST_F(TimelineTest, PlayAsyncShowsTheStartAtOnceAndEndsInTheFrameOfTheStop) {
  player->Add<RotationTrack>(target).Key(0, 5).Key(0.1F, 10);
  const Task<> playing = PlayAsync(player);
  // The first key is applied within the call, although the player itself is not running yet.
  EXPECT_EQ(target->rotation, 5);
  EXPECT_FALSE(player->IsPlaying());
  // The 0.1 seconds of the track take six steps: after five the task is open, after the sixth it
  // is done.
  Step(5);
  EXPECT_FALSE(playing.IsDone());
  Step();
  EXPECT_TRUE(playing.IsDone());
  EXPECT_EQ(target->rotation, 10);
}

TEST_F(TimelineTest, PlayAsyncCompletesHoweverThePlayerGoes) {
  const std::vector<std::function<void(SceneObject&)>> endings = {
      [](auto& object) { object.SetActive(false); }, [](auto& object) { object.Destroy(); },
      [this](auto&) { ReplaceScene(); }};
  for (const auto& end : endings) {
    // Zero frames ends the player before it has got going, three in the middle of its ten seconds.
    for (const int framesPlayed : {0, 3}) {
      const auto object = Build([](SceneObject& built) { built.Add<TimelinePlayer>()->duration = 10; });
      const Task<> playing = PlayAsync(object->Get<TimelinePlayer>());
      Step(framesPlayed);
      end(object);
      Step();
      EXPECT_TRUE(playing.IsDone() && !playing.IsCanceled());
    }
  }
}

TEST_F(TimelineTest, CancellingASequenceLetsTheCurrentTimelineFinish) {
  player->duration = 0.1F;
  int stops = 0;
  const Subscription counting = player->stopped.Subscribe([&] { ++stops; });
  const CancellationSource cancellation;
  const Task<> playing = PlaySequentiallyAsync({player, player, player}, cancellation.Token());
  // Eight steps are past the first timeline and inside the second. The second still stops by
  // itself and the third never starts, which makes two stops.
  Step(8);
  cancellation.Cancel();
  Wait(1);
  EXPECT_TRUE(playing.IsDone() && !playing.IsCanceled());
  EXPECT_EQ(stops, 2);
}

}  // namespace
