/*
 * Builds the first scene: a loading screen on the scene's own root and, beside it, five objects
 * marked KeepAlive for diagnostics, device behaviour, audio, analytics and the start-up sequence.
 * Each helper adds components to the host it is given and hands them the shared variables and
 * assets they work with. Control then passes to the StartUp component, which holds the scene
 * registry, the opening loader, the wardrobe and the environment dialog.
 */
#include "Content/Start/StartUpScene.h"

#include "Content/Assets/ApplicationStates.h"
#include "Content/Assets/Scenes.h"
#include "Content/Assets/Variables.h"
#include "Content/Assets/Wardrobe.h"
#include "Content/Modes/EnvironmentDialog.h"
#include "Content/Start/ErrorNotifier.h"
#include "Content/Start/LoadingScene.h"
#include "Content/Vocabulary/Sounds.h"
#include "Content/World/Koala.h"
#include "Game/Analytics/PerformanceMetrics.h"
#include "Game/Analytics/SceneTrackers.h"
#include "Game/App/Development/ASTCSupportDetector.h"
#include "Game/Infrastructure/Audio/AudioManager.h"
#include "Game/Infrastructure/Build/AppBuildSettings.h"
#include "Game/Infrastructure/Components/DeviceSettings.h"
#include "Game/Infrastructure/Components/KeepAlive.h"
#include "Game/Infrastructure/Diagnostics/CrashReports.h"
#include "Game/Infrastructure/States/GameRunningStateManager.h"
#include "Game/Scenes/LoadingScreen.h"
#include "Game/Scenes/StartUp/StartUp.h"

namespace Content {
namespace {

// The component goes on before the caller adds anything, so each service sits on an object that is
// already marked to be kept.
Ref<SceneObject> Kept(SceneObject& root, std::string name) {
  auto object = root.AddChild(std::move(name));
  object->Add<KeepAlive>();
  return object;
}

void Diagnostics(SceneObject& host) {
  host.Add<EnableUnhandledExceptionsReporting>();
  // Exception reporting is added for every release type, but the strip of errors on the screen
  // only for those that support development mode.
  if (ReleaseTypeExtensions::SupportDevelopmentMode(AppBuildSettings::ReleaseType())) ErrorNotifier(host);
}

void DeviceBehaviour(SceneObject& host) {
  host.Add<ScreenTimeoutHandler>();
  host.Add<SetTargetFramerate>()->maxFramerateEnabledVariable = Variables::MaxFrameRate();
  host.Add<QuitApplicationByBackButton>();

  auto running = host.Add<GameRunningStateManager>();
  running->applicationState = ApplicationStates::Current();
  running->pauseGameState = ApplicationStates::Pause();
}

// There are two switches, for music and sound effects, but seven volumes, one for each bus. The
// assignments look alike, and swapping two of them would quietly tie one bus to another's level.
void Volumes(SceneObject& host) {
  auto audio = host.Add<AudioManager>();
  audio->musicOnOffState = Variables::MusicOn();
  audio->sfxOnOffState = Variables::SoundOn();
  audio->musicMixerVolume = Variables::Volume(Bus::Music);
  audio->sfxMixerVolume = Variables::Volume(Bus::Sfx);
  audio->uiMixerVolume = Variables::Volume(Bus::Ui);
  audio->environmentMixerVolume = Variables::Volume(Bus::Environment);
  audio->emotionsMixerVolume = Variables::Volume(Bus::Emotions);
  audio->actionsMixerVolume = Variables::Volume(Bus::Actions);
  audio->footStepsMixerVolume = Variables::Volume(Bus::FootSteps);
}

// Serves as a template. The tracker is given the variables themselves and not their present
// values, so it can follow the section, level and sound settings as they change.
Ref<LevelAnalyticTracker> LevelTracker(SceneObject& root) {
  auto tracker = root.Add<LevelAnalyticTracker>();
  tracker->currentSectionIndex = Variables::SelectedSectionIndex();
  tracker->currentLevelIndex = Variables::SelectedLevelIndex();
  tracker->lastRunningLevelCompletedSuccessfully = Variables::LastLevelCompleted();
  tracker->musicIsOn = Variables::MusicOn();
  tracker->soundFxIsOn = Variables::SoundOn();
  return tracker;
}

void Trackers(SceneObject& host) {
  // Both performance trackers get the same list, so loading and frame rate are measured in the
  // same scenes.
  const std::vector measured{Scenes::Map, Scenes::Level(1, 2)};
  host.Add<PerformanceMetricsLoadingProgress>()->targetedScenes = measured;
  host.Add<PerformanceMetricsFPS>()->targetedScenes = measured;
  host.Add<LevelsAnalyticsTracker>()->tracker = {"LevelTracker", LevelTracker};
  host.Add<AppleAdsAttributionManager>();
  host.Add<ASTCSupportDetector>();
}

void Sequence(SceneObject& host) {
  // Names the koala's skeleton data and the wardrobe for preloading. The title screen and the
  // dressing room both show the koala.
  host.Add<DataAssetsPreloader>()->dataAssets = {KoalaData(), Wardrobe()};

  auto registry = host.Add<SceneRegistry>();
  registry->startPlaying = Scenes::StartPlaying;
  registry->loadingProgress = Scenes::Loading;
  registry->onboardingVideo = Scenes::OnboardingVideo;
  // The registry and StartUp are both given the opening loader, whereas the title screen hands its
  // handler Scenes::Loader(). A change to the loader here has to be made in both places.
  registry->sceneLoader = Scenes::OpeningLoader();

  auto startUp = host.Add<StartUp>();
  startUp->sceneRegistry = registry;
  startUp->loader = Scenes::OpeningLoader();
  startUp->inventory = Wardrobe();
  startUp->environmentSelectionDialog = EnvironmentDialog();
  // This is the text on the title screen's ribbon.
  startUp->localizedStringToPreload = {{"game.title"}};
}

}  // namespace

void StartUpScene(SceneObject& root) {
  LoadingScene(root);
  // Get finds the component because LoadingScene has just added it to this root. The flag is set
  // here and not in that builder, so a loading screen built elsewhere does not get it.
  root.Get<LoadingScreen>()->preserveShownImageIndex = true;

  // Diagnostics come first, so that exception reporting is in place while the other services are
  // added. The start-up sequence comes last, when the services it may lean on are all there.
  Diagnostics(Kept(root, "Diagnostics"));
  DeviceBehaviour(Kept(root, "Device"));
  Volumes(Kept(root, "Audio"));
  Trackers(Kept(root, "Analytics"));
  Sequence(Kept(root, "StartUp"));
}

}  // namespace Content
