/*
 * Checks that a voice speaks only for the sound it was made for, and that a missing audio device
 * leaves the game running silently.
 */
#include <cstdlib>
#include <thread>

#include "Platform/Desktop/Loudspeaker.h"
#include "Support/EngineTest.h"

namespace Platform {
namespace {

using LoudspeakerTest = EngineTest;

TEST_F(LoudspeakerTest, AVoiceOnlyEverControlsItsOwnSound) {
  // SDL's dummy driver needs no sound hardware. It has to be chosen before the loudspeaker is
  // opened.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto speaker = OpenLoudspeaker();

  auto tap = speaker->Play("tap", false, 1);
  while (!tap->HasEnded()) std::this_thread::yield();
  // Should a loop take over the place of the ended tap, neither asking the old voice nor
  // destroying it may affect that loop.
  std::vector<std::unique_ptr<Engine::IVoice>> loops(20);
  for (auto& loop : loops) loop = speaker->Play("tap", true, 1);
  EXPECT_TRUE(tap->HasEnded());
  tap.reset();
  for (const auto& loop : loops) EXPECT_FALSE(loop->HasEnded());

  // New music ends the music before it, and letting go of the older voice must not stop the newer.
  auto earlier = speaker->Play("music-map", true, 1);
  const auto later = speaker->Play("music-level", true, 1);
  EXPECT_TRUE(earlier->HasEnded());
  earlier.reset();
  EXPECT_FALSE(later->HasEnded());
}

TEST_F(LoudspeakerTest, WithoutADeviceTheGamePlaysSilently) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_FALSE(OpenLoudspeaker()->Play("music-map", true, 1)->HasEnded());
  EXPECT_THAT(log, testing::Contains(testing::StartsWith("Playing without sound")));
}

}  // namespace
}  // namespace Platform
