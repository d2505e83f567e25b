#pragma once

#include "Engine/Scene/Asset.h"
#include "Engine/Scene/SceneReference.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// Every change of scene goes through one of these. A load belongs to its loader: it goes on whether or not
/// the task is kept, and outlives the scene that asked for it.
class SceneLoader : public Asset {
 public:
  /// Whether the scene was loaded; it ends once that scene is active.
  virtual Task<bool> LoadScene(SceneReference sceneReference) = 0;
  virtual Task<> ReloadCurrentScene() = 0;
  /// Returns to the scene that the last load left, if there was one.
  virtual Task<> NavigateBack() = 0;

 protected:
  template <class T>
  Task<T> Own(Task<T> load) {
    Spawn(load);
    return load;
  }
};

}  // namespace Corvel::Infrastructure
