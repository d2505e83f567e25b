/*
 * Keeps a tree whose nodes own their components and children, and carries activity, geometry and
 * destruction through it. Activity is cached in each node: flags are recomputed downward first,
 * and components are refreshed afterwards. Sizes and transforms are worked out from the parent on
 * demand. Destruction is asked for here but carried out later by the scene manager, which calls
 * `DestroyNow`.
 */
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

#include "Engine/Async/Waits.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine {
namespace {

Task<> DestroyWhenOver(Task<> delay, Ref<SceneObject> object) {
  co_await delay;
  object->Destroy();
}

}  // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : name(std::move(name)), parent_(parent), active_(parent == nullptr || parent->IsActive()) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::AddChild(std::string name) {
  return *children_.emplace_back(std::make_unique<SceneObject>(std::move(name), this));
}

Ref<SceneObject> SceneObject::AddChild(std::string name, const std::function<void(SceneObject&)>& build) {
  SceneObject& child = AddChild(std::move(name));
  child.beingBuilt_ = true;
  // Keeps components asleep while they are attached, and gives `RefreshActivity` a change to act
  // on once building ends.
  child.active_ = false;
  build(child);
  child.beingBuilt_ = false;
  child.RefreshActivity();
  return child;
}

Ref<SceneObject> SceneObject::Parent() const {
  return parent_ != nullptr ? Ref(*parent_) : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  ForEachChild([&](SceneObject& child) { children.emplace_back(child); });
  return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  // For "Panel/Title" the slash is at 5: the first child named "Panel" is taken, and "Title" is
  // looked up in it.
  const std::size_t slash = path.find('/');
  const auto child = std::ranges::find(children_, path.substr(0, slash), &SceneObject::name);
  if (child == children_.end()) return {};
  return slash == std::string_view::npos ? Ref(**child) : (*child)->Find(path.substr(slash + 1));
}

void SceneObject::Destroy() {
  SceneManager::Instance().doomed_.emplace_back(*this);
}

void SceneObject::DestroyAfter(float seconds) {
  Spawn(DestroyWhenOver(Delay(seconds), *this));
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) RefreshActivity();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  // On an active object, `Awake` runs inside this call, with the component already in the list.
  components_.emplace_back(std::move(component))->Refresh();
}

void SceneObject::RefreshActivity() {
  // All flags are settled before any hook runs, so that a hook sees the tree as it is going to be.
  const bool wasActive = active_;
  MarkActivity();
  if (active_ != wasActive) RefreshComponents();
}

void SceneObject::MarkActivity() {
  const bool active = activeSelf_ && !beingBuilt_ && (parent_ == nullptr || parent_->IsActive());
  // Where the flag stays the same, nothing below has a new answer either, so the walk stops.
  if (std::exchange(active_, active) != active) {
    ForEachChild([](SceneObject& child) { child.MarkActivity(); });
  }
}

void SceneObject::RefreshComponents() {
  ForEachComponent([](Component& component) { component.Refresh(); });
  ForEachChild([](SceneObject& child) { child.RefreshComponents(); });
}

Vec2 SceneObject::RectSize() const {
  // With a parent 200 wide, anchors from 0 to 1 and a size of -20 give 200 - 20 = 180.
  if (anchors.min == anchors.max || parent_ == nullptr) return size;
  return size + parent_->RectSize() * (anchors.max - anchors.min);
}

Vec2 SceneObject::AnchorPoint() const {
  // Anchors both at (1, 1) give 0.5, which is 100 to the right of the middle of a parent 200 wide.
  const Vec2 fromCenter = (anchors.min + anchors.max - 1.F) / 2.F;
  return fromCenter == Vec2() || parent_ == nullptr ? Vec2() : parent_->RectSize() * fromCenter;
}

Affine SceneObject::LocalTransform() const {
  return Affine::From(AnchorPoint() + position, rotation, scale);
}

Affine SceneObject::WorldTransform() const {
  return parent_ != nullptr ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

void SceneObject::SetWorldPosition(Vec2 point) {
  // The anchor point is taken off because `LocalTransform` adds it back.
  position = (parent_ != nullptr ? parent_->WorldTransform().Inverse().Point(point) : point) - AnchorPoint();
}

float SceneObject::WorldRotation() const {
  return rotation + (parent_ != nullptr ? parent_->WorldRotation() : 0);
}

void SceneObject::HandKeptDescendantsTo(SceneObject& keeper) {
  // `Children` returns a copy, which is needed because detaching changes the list itself.
  for (SceneObject& child : Children()) {
    if (!child.kept_) {
      child.HandKeptDescendantsTo(keeper);
      continue;
    }
    // `Detach` finds its siblings through `parent_`, so the parent changes only afterwards.
    keeper.children_.push_back(child.Detach());
    child.parent_ = &keeper;
    child.RefreshActivity();
  }
}

void SceneObject::Collect(std::vector<Object*>& objects) {
  // Skips what an earlier round has retired, which lets the loop in `DestroyNow` end.
  if (IsAlive()) objects.push_back(this);
  ForEachComponent([&](Component& component) {
    if (component.IsAlive()) objects.push_back(&component);
  });
  ForEachChild([&](SceneObject& child) { child.Collect(objects); });
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

void SceneObject::DestroyNow() {
  // The last hooks and flows may add to the dying tree, and what they add needs its own orderly end.
  std::vector<Object*> living;
  for (Collect(living); !living.empty(); Collect(living)) Retire(std::exchange(living, {}));
  // Dropping the returned pointer frees this object, so nothing that uses it may follow here.
  Detach();
}

}  // namespace Engine
