/*
 * Hands the game its remote settings, a scene registry and the wardrobe; the registry sits on a
 * "Scenes" object that each call adds to the stage, so the scene manager must be there already.
 */
#include "Support/LoadGame.h"

#include "Content/Assets/Wardrobe.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Configuration/CloudServicesProvider.h"
#include "Game/Configuration/RemoteConfigService.h"
#include "Game/Game.h"
#include "Game/Scenes/StartUp/SceneRegistry.h"

using namespace Corvel::Multiplication;

void LoadGame() {
  const auto provider = std::make_shared<CloudServicesProvider>("test", CancellationToken());
  Game::Load(std::make_shared<RemoteConfigService>(provider, RemoteConfigEnvironment()),
             SceneManager::Instance().Stage().AddChild("Scenes")->Add<SceneRegistry>(), Content::Wardrobe());
}
