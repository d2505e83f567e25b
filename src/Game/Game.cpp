#include "Game/Game.h"

#include "Game/Inventory/Inventory.h"
#include "Game/Player/PlayerState.h"

namespace Corvel::Multiplication {

struct Game::Members {
  Multiplication::Inventory inventory;
  PlayerState player = PlayerState::Load();
};

Game::Game(std::unique_ptr<Members> members) : members_(std::move(members)) {}

Game::~Game() = default;

Game& Game::Instance() {
  const auto& instance = Slot<std::unique_ptr<Game>>();
  if (!instance) throw std::logic_error("The game has not been loaded yet.");
  return *instance;
}

void Game::Load(const InventoryAsset& inventoryAsset) {
  std::unique_ptr<Members> members(new Members{Multiplication::Inventory(inventoryAsset)});
  Slot<std::unique_ptr<Game>>().reset(new Game(std::move(members)));
}

Inventory& Game::Inventory() const {
  return members_->inventory;
}

PlayerState& Game::Player() const {
  return members_->player;
}

}  // namespace Corvel::Multiplication
