/*
 * Checks how settings and events reach the mixer, the sound output and the screen of a headless
 * device. The tests fill in a component's fields, step once to let it apply the stored values, and
 * then change a switch, emit an event or pause the application. The effects are read directly from
 * the device objects without another step.
 */
#include "Engine/Audio/AudioMixer.h"
#include "Game/Infrastructure/Audio/AudioManager.h"
#include "Game/Infrastructure/Audio/ClipPlayers.h"
#include "Game/Infrastructure/Components/DeviceSettings.h"
#include "Platform/Headless/HeadlessScreen.h"
#include "Support/EngineTest.h"

namespace Corvel::Infrastructure {
namespace {

struct DeviceSettingsTest : EngineTest {
  Ref<SceneObject> object = Build([](SceneObject&) {});
  // Casting the reference throws std::bad_cast if another kind of screen is installed, so a wrong
  // setup fails at once.
  Platform::HeadlessScreen& screen = dynamic_cast<Platform::HeadlessScreen&>(Service<IScreen>());
};

TEST_F(DeviceSettingsTest, SwitchesSilenceTheirGroupsAndGiveTheAuthoredLevelBack) {
  AudioMixer& mixer = AudioMixer::Instance();
  // Given its own level, so that restoring the authored value can be told apart from setting a
  // group to 0.
  mixer.AddGroup("Music", -10);
  for (const char* group : {"Sfx", "UI", "Environment", "Emotions", "Actions", "FootSteps"}) {
    mixer.AddGroup(group);
  }
  const auto manager = object->Add<AudioManager>();
  manager->musicOnOffState = Asset::Create<SettingsBoolVariable>("Music", false);
  manager->sfxOnOffState = Asset::Create<SettingsBoolVariable>("Sfx", true);
  // Deliberately above 1: the music may come back at its authored -10 but no louder.
  manager->musicMixerVolume = Asset::Create<GlobalFloatVariable>("Too loud", 2.F);
  manager->sfxMixerVolume = manager->uiMixerVolume = manager->environmentMixerVolume =
      manager->emotionsMixerVolume = manager->actionsMixerVolume = manager->footStepsMixerVolume =
          Asset::Create<GlobalFloatVariable>("Half", 0.5F);
  const auto levels = [&] {
    return std::vector{mixer.GetFloat("Music.Volume"), mixer.GetFloat("Sfx.Volume"),
                       mixer.GetFloat("UI.Volume"), mixer.GetFloat("FootSteps.Volume")};
  };
  Step();
  // Music is switched off and sits at -80, the silent level. Half volume gives -40, midway between
  // -80 and 0.
  EXPECT_THAT(levels(), testing::ElementsAre(-80, -40, -40, -40));
  manager->musicOnOffState->SetValue(true);
  manager->sfxOnOffState->SetValue(false);
  // The effects switch silences the UI group along with Sfx, but footsteps keep their level.
  EXPECT_THAT(levels(), testing::ElementsAre(-10, -80, -80, -40));
}

TEST_F(DeviceSettingsTest, ParticlesSoundOnlyWhenMoreArriveThanBefore) {
  const auto player = object->Add<PlayAudioClipOnParticleTrigger>();
  player->particles = object->Add<ParticleSystem>();
  player->audioSource = object->Add<AudioSource>();
  player->audioClip = "tap";
  Step();
  for (int activation = 0; activation < 2; ++activation) {
    // Compared with the count before, starting from 0, the rises are 0 to 1, 1 to 3 and 2 to 4,
    // which makes three sounds. The repeated 1 and the drop to 2 stay silent.
    for (const int entered : {1, 1, 3, 2, 4}) player->particles->triggerEntered.Emit(entered);
    EXPECT_EQ(Audio().TakePlayed().size(), 3U);
    // Re-enabling must forget the last count. If 4 were remembered, the first 1 of the second
    // round would be silent and two sounds would play instead of three.
    player->SetEnabled(false);
    player->SetEnabled(true);
  }
}

TEST_F(DeviceSettingsTest, TheScreenMaySleepOnlyWhileTheGameIsNotInFront) {
  using enum IScreen::SleepTimeout;
  object->Add<ScreenTimeoutHandler>();
  Step();
  EXPECT_EQ(screen.sleepTimeout, NeverSleep);
  // Pausing and losing focus are tried separately, because either alone must let the screen sleep.
  Application::Current().SetPaused(true);
  EXPECT_EQ(screen.sleepTimeout, SystemSetting);
  Application::Current().SetPaused(false);
  EXPECT_EQ(screen.sleepTimeout, NeverSleep);
  Application::Current().SetFocused(false);
  EXPECT_EQ(screen.sleepTimeout, SystemSetting);
}

TEST_F(DeviceSettingsTest, TheFrameRateToggleStartsFromTheStoredSwitch) {
  // Set before the first step, which is when the stored switch is applied. The value 90 then shows
  // that the rate comes from the screen.
  screen.refreshRate = 90;
  const auto setting = object->Add<SetMaxFrameRateToggle>();
  setting->toggle = object->Add<Toggle>();
  setting->maxFramerateEnabledVariable = Asset::Create<SettingsBoolVariable>("Smooth", true);
  Step();
  EXPECT_EQ(screen.targetFrameRate, 90);
  setting->toggle->SetOn(false);
  EXPECT_EQ(screen.targetFrameRate, IScreen::DefaultFrameRate);
  EXPECT_FALSE(setting->maxFramerateEnabledVariable->Value());
}

}  // namespace
}  // namespace Corvel::Infrastructure
