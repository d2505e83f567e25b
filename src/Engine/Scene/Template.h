#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "Engine/Scene/SceneManager.h"

namespace Engine {

/// The recipe of an object that is made at run time, such as a dialog. `build` fills a new root object and
/// returns the `T` through which it is used, normally a component on that root.
template <class T = SceneObject>
struct Template {
  std::string name;
  std::function<Ref<T>(SceneObject& root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }

  template <class Base>
    requires(!std::same_as<Base, T> && std::derived_from<T, Base>)
  operator Template<Base>() const {
    return {name, build};
  }

  /// Makes the object in the active scene. It is awake when this returns, and starts within the frame.
  Ref<T> Instantiate() const { return Instantiate(SceneManager::Instance().ActiveRoot()); }

  Ref<T> Instantiate(SceneObject& parent) const {
    Ref<T> made;
    parent.AddChild(name, [&](SceneObject& root) { made = build(root); });
    return made;
  }
};

}  // namespace Engine
