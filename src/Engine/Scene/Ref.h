#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "Engine/Scene/Object.h"

namespace Engine {

class SceneObject;

class MissingObjectError final : public std::logic_error {
 public:
  MissingObjectError(const std::type_info& reference, bool wasSet);
};

/// A checked handle to an object that something else owns. It is false when unset or once its target is
/// destroyed, and throws when it is used then. `T` may be incomplete where a `Ref<T>` is only stored.
template <class T>
class Ref final {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(target, target) {}
  /// For an interface, which lives as long as the object that implements it.
  Ref(T& target, const Object& implementer) : target_(&target), life_(implementer.life_) {}

  template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
  Ref(const Ref<Derived>& other) : target_(other.IsUsable() ? other.target_ : nullptr), life_(other.life_) {}

  explicit operator bool() const { return life_ && *life_ == Life::Alive; }

  T* operator->() const {
    if (!IsUsable()) throw MissingObjectError(typeid(Ref), life_ != nullptr);
    return target_;
  }
  T& operator*() const { return *operator->(); }
  operator T&() const { return **this; }

  /// A component stands for its object wherever one is wanted.
  template <class Owner>
    requires(std::same_as<const Owner, const SceneObject> && !std::same_as<T, SceneObject>)
  operator Owner&() const {
    return (*this)->Owner();
  }

  bool operator==(const Ref& other) const { return life_ == other.life_; }

 private:
  template <class Other>
  friend class Ref;

  bool IsUsable() const { return life_ && *life_ != Life::Gone; }

  T* target_ = nullptr;
  std::shared_ptr<const Life> life_;
};

}  // namespace Engine
