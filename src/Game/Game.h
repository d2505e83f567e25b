#pragma once

#include <memory>

#include "Game/Namespaces.h"

namespace Engine {
template <class T>
class Ref;
}  // namespace Engine

namespace Corvel::Multiplication {

class Inventory;
class InventoryAsset;
class PlayerState;
class RemoteConfigService;
struct RemoteConfig;
struct SceneRegistry;

/// The root of the running game: what the start-up composes once and every later scene finds. Much of the
/// game reads this header, so include the headers of the members that you use yourself.
class Game final {
 public:
  ~Game();

  /// Throws, and publishes nothing, for an argument that is missing or when there is a game already.
  static void Load(std::shared_ptr<Multiplication::RemoteConfigService> remoteConfigService,
                   Ref<SceneRegistry> sceneRegistry, Ref<InventoryAsset> inventoryAsset);
  /// Throws before `Load`.
  static Game& Instance();

  SceneRegistry& Scenes() const;
  Multiplication::RemoteConfigService& RemoteConfigService() const;
  const Multiplication::RemoteConfig& RemoteConfig() const;
  Multiplication::Inventory& Inventory() const;
  PlayerState& Player() const;

 private:
  struct Members;

  Game();
  static Game& Holder();

  std::unique_ptr<Members> members_;
};

}  // namespace Corvel::Multiplication
