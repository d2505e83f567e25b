#pragma once

#include <string>

#include "Engine/Core/Slots.h"
#include "Engine/Scene/Ref.h"

namespace Engine {

/// A named object that belongs to no scene and lasts for the run: a shared variable, a scene loader, an item.
class Asset : public Object {
 public:
  const std::string& Name() const { return name_; }

  /// Makes an asset that the running application owns.
  template <class T, class... Args>
  static Ref<T> Create(std::string name, Args&&... args) {
    auto asset = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> made = *asset;
    Keep(std::move(asset), std::move(name));
    return made;
  }

 private:
  friend class Application;

  static void Keep(std::unique_ptr<Asset> asset, std::string name);
  static void DestroyAll();

  std::string name_;
};

}  // namespace Engine
