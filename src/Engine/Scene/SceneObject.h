#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Where on its parent's rectangle an object holds on, from (0, 0) at the bottom left to (1, 1) at the top
/// right. Where `min` and `max` differ, the object stretches with its parent.
struct Anchors {
  Vec2 min{0.5F, 0.5F};
  Vec2 max = min;
};

enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene tree: a named, transformed rectangle that owns its components and its children.
/// Later children are drawn over earlier ones.
class SceneObject final : public Object {
 public:
  SceneObject(std::string name, SceneObject* parent);
  ~SceneObject() override;

  std::string name;
  /// From the middle of the anchors to the object's centre.
  Vec2 position{};
  /// Degrees, counter-clockwise.
  float rotation = 0;
  Vec2 scale{1, 1};
  /// Added to the span between the anchors, so along a stretched axis it is a margin.
  Vec2 size{};
  Anchors anchors;

  // The tree

  Ref<SceneObject> AddChild(std::string name);
  /// A child that wakes only when `build` has completed it.
  Ref<SceneObject> AddChild(std::string name, const std::function<void(SceneObject&)>& build);
  Ref<SceneObject> Parent() const;
  std::vector<Ref<SceneObject>> Children() const;
  /// The descendant at a path of names such as "Panel/Title", active or not.
  Ref<SceneObject> Find(std::string_view path) const;

  /// Takes effect at the end of the frame.
  void Destroy();
  void DestroyAfter(float seconds);
  /// Lets the object and its descendants outlive their scene.
  void KeepAcrossScenes() { kept_ = true; }

  // Activity

  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  /// Active itself, as are all its ancestors.
  bool IsActive() const { return active_ && IsAlive(); }

  // Components. `T` may also be a base class or an interface.

  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> added = *component;
    Attach(std::move(component));
    return added;
  }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return {*found, *component};
    }
    return {};
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(*found, *component);
    }
    return all;
  }

  /// The `T` of each direct child that has one, active or not.
  template <class T>
  std::vector<Ref<T>> GetOnChildren() const {
    std::vector<Ref<T>> all;
    for (const auto& child : children_) {
      if (auto found = child->Get<T>()) all.push_back(std::move(found));
    }
    return all;
  }

  /// Every `T` on this object and its descendants, in hierarchy order.
  template <class T>
  std::vector<Ref<T>> GetAllBelow(Search search = Search::IncludeInactive) const {
    std::vector<Ref<T>> all = GetAll<T>();
    for (const auto& child : children_) {
      if (search == Search::ActiveOnly && !child->activeSelf_) continue;
      for (auto& found : child->GetAllBelow<T>(search)) all.push_back(std::move(found));
    }
    return all;
  }

  template <class T>
  Ref<T> GetBelow(Search search = Search::IncludeInactive) const {
    const auto all = GetAllBelow<T>(search);
    return all.empty() ? Ref<T>() : all.front();
  }

  /// For walks of the whole tree; by index, because a visit may add to it.
  template <class Visit>
  void ForEachChild(Visit&& visit) const {
    for (std::size_t i = 0; i < children_.size(); ++i) visit(*children_[i]);
  }

  template <class Visit>
  void ForEachComponent(Visit&& visit) const {
    for (std::size_t i = 0; i < components_.size(); ++i) visit(*components_[i]);
  }

  // Geometry. Under a canvas the "world" is the screen, with its origin in the middle.

  Vec2 RectSize() const;
  Rect LocalRect() const { return Rect::Around({}, RectSize()); }
  Affine LocalTransform() const;
  Affine WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 point);
  /// The sum of the rotations from the root down, whatever is mirrored on the way.
  float WorldRotation() const;
  void SetWorldRotation(float degrees) { rotation += degrees - WorldRotation(); }

 private:
  friend class SceneManager;

  void Attach(std::unique_ptr<Component> component);
  void RefreshActivity();
  void MarkActivity();
  void RefreshComponents();
  Vec2 AnchorPoint() const;

  void HandKeptDescendantsTo(SceneObject& keeper);
  void Collect(std::vector<Object*>& objects);
  std::unique_ptr<SceneObject> Detach();
  void DestroyNow();

  SceneObject* parent_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  bool activeSelf_ = true;
  bool active_;
  bool beingBuilt_ = false;
  bool kept_ = false;
};

}  // namespace Engine
