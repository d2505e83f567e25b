/*
 * Drives the scene tree through queues and walks: components start in queue order, updates run
 * from parent to child, and destruction and scene changes wait for their own steps. Entries leave
 * a queue before they are used, so the work on one may add more. A load is only queued at first;
 * when its turn comes, the old scene is unloaded and the new one is built under the stage.
 */
#include "Engine/Scene/SceneManager.h"

#include <stdexcept>

#include "Engine/Application.h"
#include "Engine/Core/Slots.h"
#include "Engine/Core/Unhandled.h"

namespace Engine {
namespace {

template <class T>
T TakeFirst(std::deque<T>& queue) {
  T first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

SceneManager::SceneManager() : activeRoot_(stage_.AddChild("Empty")) {}

SceneManager& SceneManager::Instance() {
  return Slot<SceneManager>();
}

void SceneManager::Register(const SceneReference& scene, Builder build) {
  builders_[scene.name] = std::move(build);
}

void SceneManager::Require(const SceneReference& scene) const {
  if (!builders_.contains(scene.name)) throw std::invalid_argument("There is no scene '" + scene.name + "'.");
}

std::shared_ptr<SceneLoad> SceneManager::Load(const SceneReference& scene) {
  Require(scene);
  return loads_.emplace_back(std::make_shared<SceneLoad>(scene));
}

void SceneManager::StartComponents() {
  while (!unstarted_.empty()) {
    // The reference is false for a component destroyed while it waited.
    if (const Ref<Component> component = TakeFirst(unstarted_)) component->StartIfDue();
  }
}

void SceneManager::Update() {
  Run(&Component::Update, stage_);
}

void SceneManager::LateUpdate() {
  Run(&Component::LateUpdate, stage_);
}

void SceneManager::Run(void (Component::*hook)(), const SceneObject& object) {
  if (!object.active_) return;
  object.ForEachComponent([hook](Component& component) {
    if (component.running_ && component.started_) Guarded([&] { (component.*hook)(); });
  });
  object.ForEachChild([this, hook](const SceneObject& child) { Run(hook, child); });
}

void SceneManager::DestroyDoomed() {
  while (!doomed_.empty()) {
    if (const Ref<SceneObject> object = TakeFirst(doomed_)) object->DestroyNow();
  }
}

void SceneManager::AdvanceLoads() {
  // A held-back load that only the queue still owns can no longer be released by anyone, and would
  // block those behind it.
  std::erase_if(loads_, [](const auto& load) { return !load->allowActivation && load.use_count() == 1; });
  if (loads_.empty()) return;
  loads_.front()->progress = SceneLoad::ReadyProgress;
  if (loads_.front()->allowActivation) Activate(*TakeFirst(loads_));
}

void SceneManager::Unload() {
  if (!activeRoot_) return;
  activeRoot_->HandKeptDescendantsTo(stage_);
  activeRoot_->DestroyNow();
}

void SceneManager::Activate(SceneLoad& load) {
  Unload();
  activeScene_ = load.scene;
  try {
    stage_.AddChild(load.scene.name, [this](SceneObject& root) {
      // Set before the builder runs, so that `ActiveRoot` already answers with the new root.
      activeRoot_ = root;
      builders_.at(root.name)(root);
    });
  } catch (...) {
    // Whoever awaits the load reports the error. A half-built scene may have nothing to tap, so the game
    // cannot go on.
    load.completion.TrySetException(std::current_exception());
    Application::Current().Fail();
    return;
  }
  load.progress = 1;
  sceneLoaded.Emit(activeScene_);
  load.completion.TrySetResult();
}

void SceneManager::DestroyAll() {
  // The scene goes first: what it does on leaving may still need the objects that were kept.
  Unload();
  // The old root is gone, and `ActiveRoot` would throw if a kept object's last hook asked for it.
  activeRoot_ = stage_;
  while (!stage_.children_.empty()) stage_.children_.back()->DestroyNow();
  loads_.clear();
}

}  // namespace Engine
