#pragma once

#include <memory>

#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

class Inventory;
class InventoryAsset;
class PlayerState;

/// The root of the running game, composed once by the start-up. Much of the game reads this header, so
/// include the headers of the members that you use yourself.
class Game final {
 public:
  ~Game();

  /// Throws until `Load` has run.
  static Game& Instance();
  static void Load(const InventoryAsset& inventoryAsset);

  Multiplication::Inventory& Inventory() const;
  PlayerState& Player() const;

 private:
  struct Members;

  explicit Game(std::unique_ptr<Members> members);

  std::unique_ptr<Members> members_;
};

}  // namespace Corvel::Multiplication
