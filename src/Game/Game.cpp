/*
 * Keeps the one game object and the parts that live as long as it does. Load fills the object in
 * Holder once, and Instance hands it out only after that. Whether `members_` is set is the sole
 * mark of a loaded game, so the accessors use it without a check of their own.
 */
#include "Game/Game.h"

#include <stdexcept>

#include "Engine/Core/Slots.h"
#include "Game/Analytics/InventoryTrackers.h"
#include "Game/Configuration/RemoteConfigService.h"
#include "Game/Inventory/Inventory.h"
#include "Game/Player/PlayerState.h"
#include "Game/Scenes/StartUp/SceneRegistry.h"

namespace Corvel::Multiplication {

// The order matters: the trackers are built from `inventory` and `player`, so they must come after
// them, and they are destroyed before them. Load supplies the first three members, and the rest
// use their initializers.
struct Game::Members {
  std::shared_ptr<Multiplication::RemoteConfigService> remoteConfigService;
  Ref<SceneRegistry> scenes;
  Multiplication::Inventory inventory;
  PlayerState player = PlayerState::Load();
  InventoryChangedAnalyticsTracker looks{inventory};
  InventoryPurchasedAnalyticsTracker purchases{player};
};

// Defined here because the unique_ptr needs the complete Members to destroy it.
Game::Game() = default;
Game::~Game() = default;

void Game::Load(std::shared_ptr<Multiplication::RemoteConfigService> remoteConfigService,
                Ref<SceneRegistry> sceneRegistry, Ref<InventoryAsset> inventoryAsset) {
  if (!inventoryAsset) throw std::invalid_argument("inventoryAsset");
  if (!remoteConfigService) throw std::invalid_argument("remoteConfigService");
  if (!sceneRegistry) throw std::invalid_argument("sceneRegistry");
  if (Holder().members_) throw std::logic_error("The game has been loaded already.");
  // The members are built in full before `members_` takes them, so an exception on the way leaves
  // the game unloaded.
  Holder().members_.reset(new Members{std::move(remoteConfigService), std::move(sceneRegistry),
                                      Multiplication::Inventory(*inventoryAsset)});
}

Game& Game::Instance() {
  if (!Holder().members_) throw std::logic_error("The start-up has not loaded the game yet.");
  return Holder();
}

// Load needs this way in, since Instance throws as long as nothing is loaded.
Game& Game::Holder() {
  return Lazy([] { return Game(); });
}

SceneRegistry& Game::Scenes() const {
  return *members_->scenes;
}

RemoteConfigService& Game::RemoteConfigService() const {
  return *members_->remoteConfigService;
}

const RemoteConfig& Game::RemoteConfig() const {
  return members_->remoteConfigService->Config();
}

Inventory& Game::Inventory() const {
  return members_->inventory;
}

PlayerState& Game::Player() const {
  return members_->player;
}

}  // namespace Corvel::Multiplication
