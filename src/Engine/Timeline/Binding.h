#pragma once

#include <concepts>

#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// What a track acts on: a `T`, or an object (or any component of one) that carries a `T` when it is needed.
template <class T>
class Binding final {
 public:
  Binding() = default;
  Binding(std::nullptr_t) {}

  template <class Bound>
  Binding(const Ref<Bound>& bound) {
    if (bound) *this = Binding(*bound);
  }

  template <std::derived_from<Object> Bound>
  Binding(Bound& bound) {
    if constexpr (std::derived_from<Bound, T>) {
      target_ = Ref<T>(bound);
    } else if constexpr (std::derived_from<Bound, Component>) {
      *this = Binding(bound.Owner());
    } else {
      carrier_ = bound;
    }
  }

  /// False while there is no live target.
  const Ref<T>& Resolve() {
    if constexpr (std::derived_from<T, Component>) {
      if (!target_ && carrier_) target_ = carrier_->Get<T>();
    }
    return target_;
  }

 private:
  Ref<T> target_;
  Ref<SceneObject> carrier_;
};

}  // namespace Engine
