/*
 * Checks how sources, mixer groups and pauses decide what is heard, using the test audio device's
 * record of each sound. The fixture builds a looping source that starts by itself, in a group
 * nested in another, so each test begins with "breeze" already playing.
 */
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Services/Assets.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    mixer.AddGroup("Sfx", -6);
    // Levels add up in decibels: -6 and -14 make -20, which is a gain of 0.1.
    mixer.AddGroup("Environment", -14, "Sfx");
    Build([this](SceneObject& object) {
      source = object.Add<AudioSource>();
      source->group = "Environment";
      source->clip = "breeze";
      source->loop = true;
      source->playOnEnable = true;
    });
  }

  AudioMixer& mixer = AudioMixer::Instance();
  Ref<AudioSource> source;
};

TEST_F(AudioTest, APlayingSoundFollowsTheLevelsOfItsGroupsAndTheMute) {
  // The reference follows the playing sound, so later steps show in it without another lookup.
  const float& gain = Audio().Latest("breeze").gain;
  EXPECT_NEAR(gain, 0.1, 1e-4);
  mixer.SetFloat("Sfx.Volume", AudioMixer::Silence);
  Step();
  // Silence has to give exactly zero, also when it is set on the outer group.
  EXPECT_EQ(gain, 0);

  mixer.SetFloat("Sfx.Volume", 0);
  source->mute = true;
  Step();
  EXPECT_EQ(gain, 0);
  source->mute = false;
  Step();
  // With the outer group at 0, only the -14 decibels remain, a gain of about 0.2.
  EXPECT_NEAR(gain, 0.2, 1e-3);
}

TEST_F(AudioTest, OneShotsOverlapAndEverythingStopsWithTheSource) {
  source->PlayOneShot("tap");
  // An empty clip is accepted and plays nothing, as the list at the end shows.
  source->PlayOneShot({});
  source->Play();
  EXPECT_FALSE(Audio().Latest("tap").stopped);

  source->Owner().SetActive(false);
  source->PlayOneShot("coin");
  EXPECT_TRUE(Audio().Latest("tap").stopped);
  EXPECT_TRUE(Audio().Latest("breeze").stopped);
  // The first "breeze" comes from enabling the source, the second from Play. "coin" is missing
  // because the source was inactive by then.
  EXPECT_THAT(Audio().TakePlayed(), ElementsAre("breeze", "tap", "breeze"));
}

TEST_F(AudioTest, PauseHoldsWhatWasPlayingButLetsANewTapBeHeard) {
  source->PlayOneShot("coin");
  mixer.paused = true;
  // The mixer is already paused here, so this sound starts during the pause and must not be held.
  source->PlayOneShot("tap");
  Step();
  EXPECT_TRUE(Audio().Latest("breeze").paused);
  EXPECT_TRUE(Audio().Latest("coin").paused);
  EXPECT_FALSE(Audio().Latest("tap").paused);

  mixer.paused = false;
  Step();
  EXPECT_FALSE(Audio().Latest("breeze").paused);
}

TEST_F(AudioTest, APausedApplicationIsSilent) {
  Application::Current().SetPaused(true);
  // No frame runs before this check, so the pause has to take effect at once.
  EXPECT_TRUE(Audio().Latest("breeze").paused);
  Application::Current().SetPaused(false);
  Step();
  EXPECT_FALSE(Audio().Latest("breeze").paused);
}

TEST_F(AudioTest, MisspeltNamesAreRefused) {
  EXPECT_THROW(AudioClip("tapp"), AssetError);
  EXPECT_THROW(mixer.SetFloat("Sfx.Volum", 0), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
