#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "Engine/Async/TaskCompletionSource.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/SceneReference.h"

namespace Engine {

/// One replacement of the active scene, which happens at the end of a frame.
struct SceneLoad {
  /// Where `progress` waits while the activation is held back.
  static constexpr float ReadyProgress = 0.9F;

  SceneReference scene;
  bool allowActivation = true;
  float progress = 0;
  /// Ends once the new scene has woken, or with the error that its builder threw, which also fails the run.
  TaskCompletionSource<> completion;
};

/// Owns the scene tree: the one active scene, and the objects that were kept from earlier ones.
class SceneManager final {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  SceneManager();
  static SceneManager& Instance();

  void Register(const SceneReference& scene, Builder build);
  /// Throws for a scene that is not registered, as `Load` does.
  void Require(const SceneReference& scene) const;
  /// A load whose handle is dropped while it is held back is forgotten.
  std::shared_ptr<SceneLoad> Load(const SceneReference& scene);

  const SceneReference& ActiveScene() const { return activeScene_; }
  SceneObject& ActiveRoot() const { return activeRoot_; }
  /// The parent of the active scene's root and of all kept objects.
  SceneObject& Stage() { return stage_; }

  /// After the scene's components have woken and before they start.
  Event<const SceneReference&> sceneLoaded;

 private:
  friend class Application;
  friend class Component;
  friend class SceneObject;

  void StartComponents();
  void Update();
  void LateUpdate();
  void Run(void (Component::*hook)(), const SceneObject& object);
  void DestroyDoomed();
  void AdvanceLoads();
  void Unload();
  void Activate(SceneLoad& load);
  void DestroyAll();

  std::map<std::string, Builder> builders_;
  SceneObject stage_{"Stage", nullptr};
  SceneReference activeScene_;
  Ref<SceneObject> activeRoot_;
  std::deque<std::shared_ptr<SceneLoad>> loads_;
  std::deque<Ref<Component>> unstarted_;
  std::deque<Ref<SceneObject>> doomed_;
};

}  // namespace Engine
