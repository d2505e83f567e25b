/*
 * Starts the game: it sets up the sound groups, tells the scene manager how to build each scene,
 * installs the hooks for the first scene and opens the start-up scene. Scenes are known by name
 * from then on, so a new one has to be registered here, or in one of the two helpers for levels
 * and finales, before it can be opened.
 */
#include "Content/TimesTrail.h"

#include "Content/Assets/Scenes.h"
#include "Content/Assets/Wardrobe.h"
#include "Content/Levels/LevelScene.h"
#include "Content/Map/MapScene.h"
#include "Content/Parents/ParentsScene.h"
#include "Content/Rewards/RewardScenes.h"
#include "Content/Start/LoadingScene.h"
#include "Content/Start/OnboardingVideoScene.h"
#include "Content/Start/StartPlayingScene.h"
#include "Content/Start/StartUpScene.h"
#include "Content/Story/FinaleScene.h"
#include "Content/Story/IntroScene.h"
#include "Content/Vocabulary/Sounds.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Scenes/StartUp/FirstSceneHooks.h"

namespace Content {
namespace {

// Passes the builder functions themselves, without calling them, so no scene is built by
// registering it.
void RegisterScenes(SceneManager& scenes) {
  scenes.Register(Scenes::Wardrobe, WardrobeScene);
  scenes.Register(Scenes::Album, AlbumScene);
  scenes.Register(Scenes::Progress, ProgressScene);
  scenes.Register(Scenes::StartUp, StartUpScene);
  scenes.Register(Scenes::OnboardingVideo, OnboardingVideoScene);
  scenes.Register(Scenes::Loading, LoadingScene);
  RegisterLevelScenes(scenes);
  RegisterFinaleScenes(scenes);
  scenes.Register(Scenes::Intro, IntroScene);
  scenes.Register(Scenes::StartPlaying, StartPlayingScene);
  scenes.Register(Scenes::Map, MapScene);
  scenes.Register(Scenes::Parents, ParentsScene);
}

}  // namespace

// `Start` comes last because it opens a scene by its name, which must be registered by then. The
// mixer groups come first, as the scenes' speakers play through them.
void StartTimesTrail(Application& application) {
  AddMixerGroups();
  RegisterScenes(SceneManager::Instance());
  InstallFirstSceneHooks();
  application.Start(Scenes::StartUp);
}

}  // namespace Content
